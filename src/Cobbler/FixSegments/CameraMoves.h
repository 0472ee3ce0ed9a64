#pragma once

#include "Engine/Core/Math.h"

#include <functional>

namespace Engine
{
class Transform;
class SceneObject;
} // namespace Engine

namespace Game::Camera
{
class PathController;
}

namespace Game::Units
{
class ShoeView;
}

namespace FixSegments
{

// The camera and shoe moves the repair steps share.
struct CameraMoves
{
    // The main camera's transform; throws when the scene has no main camera.
    static Engine::Transform& MainCamera();
    // Makes the main camera a child of the path's object at its local origin; the rotation stays.
    static void Ride(Game::Camera::PathController& path);
    // Takes the main camera out of any parent, keeping its world placement.
    static void Detach();
    // Turns the main camera toward the shoe's CameraLookAt point.
    static void LookAtShoe(const Game::Units::ShoeView& shoe);
    // Hides and shows the shoe's object, which restarts its animator.
    static void Restart(Game::Units::ShoeView& shoe);
    // Makes the shoe a child of the podium's object at local position zero.
    static void PutOnPodium(Game::Units::ShoeView& shoe, Engine::Transform& podium);
    // The colouring and tap steps' flight, both tweens fixed-step over 0.5 s: the look point to the
    // origin and the camera to `around`; on arrival `arrived` runs (if given) and the shoe goes onto the podium.
    static void FlyAround(Game::Units::ShoeView& shoe, Engine::Vector3 around, Engine::Transform& podium,
                          std::function<void()> arrived = {});
};

} // namespace FixSegments
