#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/Path.h"
#include "Engine/Tweening/Tween.h"

#include <optional>
#include <vector>

namespace Engine::Tweening
{

// An authored path animation: moves its object from where it stands when the path first plays
// through the waypoints in `duration` seconds. The start point is kept, so Restart always returns
// there. OnComplete is raised each time the path reaches its end.
class PathAnimation : public Component
{
public:
    PathOptions options;
    float duration = 1.0f;
    Ease ease = DefaultEase;
    bool fixedStep = false;
    // Starts playing when the component starts.
    bool autoPlay = true;

    Event<> OnComplete;

    // From the beginning.
    void Restart();
    // From where it is; the first Play starts at the beginning. A completed path stays at its end.
    void Play();
    void Pause();

    bool IsPlaying() const { return tween_.IsPlaying(); }
    bool IsComplete() const { return tween_.IsComplete(); }

    void Start() override;
    void OnDestroy() override;

private:
    Tween& EnsureTween();

    Tween tween_;
};

} // namespace Engine::Tweening
