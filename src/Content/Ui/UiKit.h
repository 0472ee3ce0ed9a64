#pragma once

#include "Engine/Core/Math.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <string>

namespace Engine
{
class SceneObject;
class Transform;
class RectTransform;
} // namespace Engine

namespace Content::Ui
{

// Small builders the scenes share for their canvases, in canvas units of the 1080 x 1920
// portrait reference.
struct UiKit
{
    // A screen-space canvas scaled from the portrait reference, with the given sorting order;
    // tall portrait screens match its width (PortraitCanvasMatch).
    static Engine::SceneObject& Canvas(const std::string& name, int sortingOrder);
    // A child stretched over its parent.
    static Engine::RectTransform& Stretched(const std::string& name, Engine::Transform& parent);
    // A child anchored at a point of the parent (anchor and pivot the same), at an offset.
    static Engine::RectTransform& Anchored(const std::string& name, Engine::Transform& parent,
                                           Engine::Vector2 anchor, Engine::Vector2 offset,
                                           Engine::Vector2 size);
    static Engine::UI::Image& Panel(Engine::RectTransform& rect, Engine::Color color,
                                    const char* sprite = nullptr);
    // A rounded progress bar on a pinned rectangle: the track, and `inset` units inside it a
    // rounded fill whose width follows the returned image's fill amount (0 to begin with).
    static Engine::UI::Image& ProgressBar(Engine::RectTransform& track, float inset, Engine::Color trackColor,
                                          Engine::Color fillColor);
    static Engine::UI::Text& Label(Engine::RectTransform& rect, const std::string& text, int fontSize,
                                   Engine::Color color, Engine::UI::TextAnchor alignment);
};

} // namespace Content::Ui
