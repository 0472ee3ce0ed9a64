/*
 * Forwards calls on a handle to the shared core behind it; an empty handle skips them, so it can
 * still be chained and queried. Setters write straight into the core and return the same handle.
 * The event getters and the wait also look at whether the core has been killed, and a change of
 * target is passed on to the manager, whose index by target has to follow.
 */
#include "Engine/Tweening/Tween.h"

#include "Engine/Async/CompletionSource.h"
#include "Engine/Tweening/Detail/TweenCore.h"
#include "Engine/Tweening/TweenManager.h"

#include <utility>

namespace Engine::Tweening
{

Tween::Tween(std::shared_ptr<Detail::TweenCore> core) : core_(std::move(core)) {}

Tween& Tween::SetEase(Ease ease)
{
    if (core_)
        core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (core_)
        core_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetFixedStep(bool fixedStep)
{
    if (core_)
        core_->fixedStep = fixedStep;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    if (core_)
        core_->autoKill = autoKill;
    return *this;
}

namespace
{
// One static event serves every dead handle. It is cleared on each call, so handlers do not pile
// up from call to call, and the returned reference is not worth keeping.
Event<>& Throwaway()
{
    static Event<> event;
    event.Clear();
    return event;
}
} // namespace

Event<>& Tween::OnComplete() const
{
    return core_ && !core_->IsKilled() ? core_->onComplete : Throwaway();
}

Event<>& Tween::OnRewind() const
{
    return core_ && !core_->IsKilled() ? core_->onRewind : Throwaway();
}

Async::Task<void> Tween::WaitForCompletion() const
{
    Async::CompletionSource<void> source;
    // Completion is tested before the kill, so a core that reports both gives a result, not a
    // cancellation. The handler keeps its own copy of the source, because the local one is gone
    // when the tween ends.
    if (core_ && core_->IsComplete())
        source.TrySetResult();
    else if (!core_ || core_->IsKilled())
        source.TrySetCanceled();
    else
        core_->ended.Add([source](bool completed) mutable
                         { completed ? source.TrySetResult() : source.TrySetCanceled(); });
    return source.GetTask();
}

Tween& Tween::SetTarget(const Object* target)
{
    if (!core_)
        return *this;
    // Read before SetTarget overwrites it: the manager needs the old key to drop the old index
    // entry. An unregistered core is skipped, since Add indexes it by its target at that time.
    const Object* previous = core_->Target();
    core_->SetTarget(target);
    if (core_->registered)
        TweenManager::Current().Retarget(core_, previous);
    return *this;
}

void Tween::Kill(bool complete)
{
    if (core_)
        core_->Kill(complete);
}

void Tween::Pause()
{
    if (core_)
        core_->Pause();
}

void Tween::Play()
{
    if (core_)
        core_->Play();
}

void Tween::PlayForward()
{
    if (core_)
        core_->PlayForward();
}

void Tween::PlayBackwards()
{
    if (core_)
        core_->PlayBackwards();
}

void Tween::Restart()
{
    if (core_)
        core_->Restart();
}

bool Tween::IsActive() const
{
    return core_ && !core_->IsKilled();
}
bool Tween::IsPlaying() const
{
    return core_ && core_->IsPlaying();
}
bool Tween::IsComplete() const
{
    return core_ && core_->IsComplete();
}
float Tween::Duration() const
{
    return core_ ? core_->TotalDuration() : 0.0f;
}
float Tween::Elapsed() const
{
    return core_ ? core_->Elapsed() : 0.0f;
}

} // namespace Engine::Tweening
