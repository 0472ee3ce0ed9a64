#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Ease.h"

#include <functional>

namespace Engine::Tweening::Detail
{

// One timeline: `delay` seconds of waiting, then `duration` seconds of animation. Start values are
// taken when the delay has run out (so a tween follows whatever moved its target meanwhile). The
// manager advances top-level timelines; a sequence renders its children at its own local time.
class TweenCore
{
public:
    virtual ~TweenCore() = default;

    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = DefaultEase;
    bool fixedStep = false;
    // Finished timelines are dropped unless they are kept for replaying.
    bool autoKill = true;
    Event<> onComplete;
    Event<> onRewind;
    // Raised once when the timeline ends: true when it completed, false when it was killed or its
    // target died first. Awaiting a tween rides on this.
    Event<bool> ended;
    // Set by the manager once it runs the timeline (SetTarget after that re-indexes it).
    bool registered = false;

    // Sets the kill key and ties the timeline's life to the object: once it is destroyed, the
    // timeline dies without calling anything.
    void SetTarget(const Object* target);
    const Object* Target() const { return target_; }

    float TotalDuration() const { return delay + duration; }
    float Elapsed() const { return elapsed_; }
    bool IsKilled() const { return killed_; }
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return completed_; }
    bool IsNested() const { return nested_; }
    bool HasStarted() const { return started_ || elapsed_ > 0.0f; }
    bool IsTargetAlive() const { return !guarded_ || guard_.Get() != nullptr; }

    // Manager side.
    void Advance(float dt);
    // Sequence side: renders at `elapsed` on the sequence's clock; false when a target died.
    bool RenderAt(float elapsed);
    void MakeNested() { nested_ = true; }
    void ResetForSequence() { ResetPlayback(); }

    void Kill(bool complete);
    void Pause() { playing_ = false; }
    void Play();
    void PlayForward();
    void PlayBackwards();
    void Restart();

protected:
    // Captures start values when the delay first runs out.
    virtual void Begin() {}
    // Writes the state `local` seconds into the animation (0..duration).
    virtual void ApplyAt(float local);
    // Writes the state at eased progress; used by the default ApplyAt.
    virtual void Apply(float /*eased*/) {}
    virtual void ResetPlayback();

    void Die() { MarkKilled(); }
    static void Invoke(const Event<>& callback);

private:
    bool Render();
    void Finish();
    void MarkKilled();
    void RaiseEnded(bool completed);

    const Object* target_ = nullptr;
    Ref<Object> guard_;
    bool guarded_ = false;
    float elapsed_ = 0.0f;
    bool started_ = false;
    bool completed_ = false;
    bool playing_ = true;
    bool backwards_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

} // namespace Engine::Tweening::Detail
