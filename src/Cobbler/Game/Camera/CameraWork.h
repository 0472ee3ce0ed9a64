#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Engine
{
class Transform;
}
namespace Engine::Tweening
{
class PathAnimation;
}

namespace Game::Camera
{

// A developer aid on a camera while authoring paths: holding R plays `doPath` from where it is,
// K pauses it; in set-up mode the camera sits on the set-up target; with LookAt it keeps facing
// `lookAtTransform`.
class CameraWork : public Engine::Component
{
public:
    Engine::Transform* startTransform = nullptr;
    Engine::Transform* endTransform = nullptr;
    Engine::Transform* balenciago = nullptr;
    Engine::Transform* setupTarget = nullptr;
    std::vector<Engine::Transform*> t_waypoints;
    std::vector<Engine::Vector3> waypoints;
    Engine::Transform* zoomPos = nullptr;
    float flipTime = 1.0f;
    float zoomTime = 0.75f;
    bool CameraSetupMode = false;
    bool LookAt = true;
    Engine::Transform* lookAtTransform = nullptr;
    Engine::Tweening::PathAnimation* doPath = nullptr;

    void Update() override;

    // Targets for authored callbacks.
    void TurnOnGlue();
    void TweenIsOn();
    void TweenComplete() { tweenDone_ = true; }
    bool IsTweenDone() const { return tweenDone_; }

private:
    bool tweenDone_ = false;
};

} // namespace Game::Camera
