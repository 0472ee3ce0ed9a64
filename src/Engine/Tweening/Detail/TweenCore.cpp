/*
 * Runs the clock and life cycle of one timeline. Advance (top-level) and RenderAt (nested) set
 * elapsed_, then Render checks the target, calls Begin once and passes the clamped time to
 * ApplyAt. Finish and MarkKilled are the usual ends, and both report through ended. State flags
 * are set before callbacks run, since a callback may call back into the timeline.
 */
#include "Engine/Tweening/Detail/TweenCore.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Engine::Tweening::Detail
{
namespace
{
// Elapsed time is a sum of float frame steps; this close to the end counts as the end, so that a
// 2.95 s sequence stepped by 0.05 s completes on the 59th frame rather than the 60th.
constexpr float EndTolerance = 1e-4f;
} // namespace

void TweenCore::SetTarget(const Object* target)
{
    target_ = target;
    guard_ = Ref<Object>(const_cast<Object*>(target));
    // Without this flag IsTargetAlive reports true, which is what a timeline without a target
    // needs.
    guarded_ = true;
}

void TweenCore::Invoke(const Event<>& callback)
{
    if (callback.Empty())
        return;
    // An exception from a callback is logged here, so it does not stop the update that raised it.
    try
    {
        callback.Raise();
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Error in a tween callback: ") + e.what());
    }
    catch (...)
    {
        Log::Error("Error in a tween callback: unknown error");
    }
}

void TweenCore::MarkKilled()
{
    if (killed_)
        return;
    killed_ = true;
    // A completed timeline has already raised ended with true, so it must not report again.
    if (!completed_)
        RaiseEnded(false);
}

void TweenCore::RaiseEnded(bool completed)
{
    if (ended.Empty())
        return;
    // Once: a replayed tween is awaited afresh.
    Event<bool> watchers = std::exchange(ended, {});
    watchers.Raise(completed);
}

bool TweenCore::Render()
{
    if (!IsTargetAlive())
    {
        MarkKilled();
        return false;
    }
    // Once started, a time inside the delay still renders, clamped to 0, so a restart shows the
    // start values while it waits.
    if (elapsed_ < delay && !started_)
        return true;
    if (!started_)
    {
        started_ = true;
        Begin();
    }
    ApplyAt(std::clamp(elapsed_ - delay, 0.0f, duration));
    // ApplyAt may have killed the timeline, as a sequence does when a child's target is gone.
    return !killed_;
}

void TweenCore::ApplyAt(float local)
{
    // A zero duration counts as finished, which avoids dividing by zero.
    Apply(Evaluate(ease, duration > 0.0f ? local / duration : 1.0f));
}

void TweenCore::Finish()
{
    completed_ = true;
    playing_ = false;
    // Nested children stay unkilled so that their sequence can replay them.
    if (autoKill && !nested_)
        killed_ = true;
    Invoke(onComplete);
    RaiseEnded(true);
}

void TweenCore::Advance(float dt)
{
    if (killed_ || nested_)
        return;
    if (!IsTargetAlive())
    {
        MarkKilled();
        return;
    }
    if (!playing_)
        return;
    if (backwards_)
    {
        // Rewinding stops at the delay: with delay 1, elapsed 1.2 and dt 0.5 the result is 1, not
        // 0.7. The inner min keeps a time already below the delay from jumping forward.
        elapsed_ = std::max(elapsed_ - dt, std::min(delay, elapsed_));
        if (!Render())
            return;
        if (elapsed_ <= delay)
        {
            playing_ = false;
            Invoke(onRewind);
        }
        return;
    }
    elapsed_ += dt;
    if (elapsed_ >= TotalDuration() - EndTolerance)
        elapsed_ = TotalDuration();
    if (Render() && elapsed_ >= TotalDuration() && !completed_)
        Finish();
}

bool TweenCore::RenderAt(float elapsed)
{
    elapsed_ = std::min(elapsed, TotalDuration());
    if (!Render())
        return false;
    if (elapsed_ >= TotalDuration() && !completed_)
        Finish();
    return true;
}

void TweenCore::Kill(bool complete)
{
    if (killed_ || nested_)
        return;
    if (complete && !completed_)
    {
        backwards_ = false;
        elapsed_ = TotalDuration();
        if (Render())
        {
            completed_ = true;
            Invoke(onComplete);
            RaiseEnded(true);
        }
    }
    MarkKilled();
}

void TweenCore::Play()
{
    // Does nothing at the end of the current direction.
    if (backwards_ ? elapsed_ > delay : !completed_)
        playing_ = true;
}

void TweenCore::PlayForward()
{
    backwards_ = false;
    if (!completed_)
        playing_ = true;
}

void TweenCore::PlayBackwards()
{
    if (elapsed_ <= delay)
        return;
    backwards_ = true;
    completed_ = false;
    playing_ = true;
}

void TweenCore::Restart()
{
    if (killed_ || nested_)
        return;
    ResetPlayback();
    playing_ = true;
    if (started_)
        Render();
}

void TweenCore::ResetPlayback()
{
    // started_ stays set, so a replay reuses the start values captured first.
    elapsed_ = 0.0f;
    completed_ = false;
    backwards_ = false;
}

} // namespace Engine::Tweening::Detail
