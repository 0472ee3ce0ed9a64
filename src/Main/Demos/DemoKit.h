#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Di/ProjectContext.h"
#include "Engine/Render/Mesh.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

#include <memory>
#include <string>

namespace Engine
{
class Component;
class SceneObject;
class Transform;
} // namespace Engine

namespace Demos
{

// What the module demos share: an application container over the demo's own save folder, a
// camera, lit primitives and the few controls their screens are made of.
struct DemoKit
{
    // The application container with the save, profile and common installers, saving into
    // "<data folder>/demos/<name>/Saves". A scripted run (`fresh`) starts as a new player.
    static std::unique_ptr<Engine::Di::ProjectContext> BuildProject(const std::string& name, bool fresh);

    static void MainCamera(Engine::Vector3 position, Engine::Vector3 target, Engine::Color clear,
                           float fieldOfView = 40.0f);
    static Engine::SceneObject& Place(const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                                      Engine::Color color, Engine::Vector3 position,
                                      Engine::Transform* parent = nullptr);

    // A rounded button with a white caption, anchored at a point of its parent.
    static Engine::UI::Button& Button(Engine::Transform& parent, const std::string& caption,
                                      Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                                      Engine::Color color, int fontSize = 44);
    // The centre of a UI element on the screen, in pixels.
    static Engine::Vector2 ScreenCentre(const Engine::Component& component);
};

} // namespace Demos
