#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Tweening/Ease.h"

#include <memory>

namespace Engine
{
class Object;
}

namespace Engine::Tweening
{

namespace Detail
{
class TweenCore;
}

// Handle to a running tween (made by Tweens). Holding one never keeps the tween running, and
// every call on a finished, killed or empty handle is harmless. Settings are meant to be chained
// right after creation, before the tween's first update.
class Tween
{
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenCore> core);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Advances with the fixed physics step instead of the frame.
    Tween& SetFixedStep(bool fixedStep = true);
    // A tween kept alive after it completes can be replayed (Restart, PlayBackwards).
    Tween& SetAutoKill(bool autoKill);
    // The kill key (Tweens::Kill) and a life link: the tween dies quietly with this object.
    Tween& SetTarget(const Object* target);

    // Raised when the tween reaches its end (each time, for a replayed tween). An empty or killed
    // handle hands out a throwaway event.
    Event<>& OnComplete() const;
    // Raised when backward play reaches the start.
    Event<>& OnRewind() const;
    // Completes when the tween reaches its end (at once when it already has); ends with TaskCanceled when the
    // tween is killed without completing or its target is destroyed first.
    Async::Task<void> WaitForCompletion() const;

    // Stops the tween; with `complete`, first jumps to the end value and calls OnComplete once
    // (if it has not completed already).
    void Kill(bool complete = false);
    void Pause();
    // Resumes in the current direction, from where it is.
    void Play();
    void PlayForward();
    void PlayBackwards();
    // Back to the start values, playing forward (the delay runs again).
    void Restart();

    bool IsValid() const { return core_ != nullptr; }
    // Not killed, not finished-and-dropped.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration() const;
    float Elapsed() const;

    const std::shared_ptr<Detail::TweenCore>& Core() const { return core_; }

private:
    std::shared_ptr<Detail::TweenCore> core_;
};

} // namespace Engine::Tweening
