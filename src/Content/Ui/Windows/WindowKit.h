#pragma once

#include "Engine/Core/Math.h"

#include <string>

namespace Engine
{
class RectTransform;
class SceneObject;
class Transform;
} // namespace Engine
namespace Engine::UI
{
class Button;
class Image;
class Text;
class Toggle;
} // namespace Engine::UI

namespace Content::Ui
{

// The look of the windows: warm leather and cream, rounded cards, big type, pressable buttons.
struct WindowKit
{
    static constexpr Engine::Color Leather{0.27f, 0.2f, 0.16f, 1.0f};
    static constexpr Engine::Color Cream{0.98f, 0.95f, 0.89f, 1.0f};
    static constexpr Engine::Color Accent{0.91f, 0.47f, 0.29f, 1.0f};
    static constexpr Engine::Color Green{0.33f, 0.68f, 0.4f, 1.0f};
    static constexpr Engine::Color Muted{0.27f, 0.2f, 0.16f, 0.62f};

    // A template's root, stretched over the views' root.
    static Engine::SceneObject& Root(const std::string& name, Engine::Transform* parent);
    // A darkened backdrop reaching past the safe area to the screen's edges.
    static Engine::UI::Image& Dim(Engine::Transform& root);
    // A centred rounded card with a soft shadow that pops in when shown.
    static Engine::RectTransform& Card(Engine::Transform& parent, Engine::Vector2 size,
                                       Engine::Vector2 offset);
    static Engine::UI::Button& Button(Engine::Transform& parent, const std::string& name,
                                      Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                                      const std::string& text, int fontSize, Engine::Color fill,
                                      Engine::Color textColor);
    static Engine::UI::Text& Text(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                  Engine::Vector2 offset, Engine::Vector2 size, const std::string& text,
                                  int fontSize, Engine::Color color);
    static Engine::UI::Image& Icon(Engine::Transform& parent, const std::string& name, const char* sprite,
                                   Engine::Vector2 anchor, Engine::Vector2 offset, float size,
                                   Engine::Color color = {1, 1, 1, 1});
    // An on/off switch: a track, and the accent fill with its knob while on.
    static Engine::UI::Toggle& Switch(Engine::Transform& parent, Engine::Vector2 anchor,
                                      Engine::Vector2 offset);
};

} // namespace Content::Ui
