#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/PathAnimation.h"

namespace Game::Camera
{

// One authored camera path: the camera rides the object while the path animation moves it.
class PathController : public Engine::Component
{
public:
    Engine::Tweening::PathAnimation* path = nullptr;
    Engine::Event<> OnPathComplete;

    void Start() override;
    void OnDestroy() override;

    void ResetPath();
    void PlayPath();
    void PlayOnShot();
    void StopPath();

private:
    void PathComplete();

    Engine::Vector3 startPosition_{0.0f};
    // The path may go first when the object is torn down.
    Engine::Ref<Engine::Tweening::PathAnimation> subscribed_;
};

} // namespace Game::Camera
