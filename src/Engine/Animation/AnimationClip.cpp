/*
 * Stores a clip's curves and its time-ordered events, and turns a running state time into a pose
 * and into the events passed on the way. State time may run beyond the clip's end; Length decides
 * how it is wrapped or clamped, both for sampling and for events. The order of the tracks matters
 * to callers, since Sample matches targets to tracks by index.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine
{

AnimationClip::AnimationClip(std::string name) : name_(std::move(name)) {}

float AnimationClip::Length() const
{
    // A negative value means that no length was set, so an explicit length of 0 still counts.
    if (length_ >= 0.0f)
        return length_;
    float last = events_.empty() ? 0.0f : events_.back().time;
    // Events are sorted, so the last one is the latest. With a last event at 1.2 and a last key at
    // 0.8 the length is 1.2, and it grows as later keys are added.
    for (const Track& track : tracks_)
        last = std::max(last, track.curves.LastTime());
    return last;
}

void AnimationClip::SetLength(float seconds)
{
    // Written as a negated comparison so that NaN is refused as well.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds))
        throw std::invalid_argument("Clip '" + name_ + "': length must be a finite number of seconds >= 0");
    length_ = seconds;
}

TransformCurves& AnimationClip::Curves(const std::string& path)
{
    for (Track& track : tracks_)
        if (track.path == path)
            return track.curves;
    // A new path goes to the end, which leaves the indices of the existing tracks unchanged.
    tracks_.push_back({path, {}});
    return tracks_.back().curves;
}

void AnimationClip::AddEvent(float time, std::string functionName, std::string stringParameter)
{
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(functionName);
    event.stringParameter = std::move(stringParameter);
    AddEvent(std::move(event));
}

void AnimationClip::AddEvent(AnimationEvent event)
{
    if (!(event.time >= 0.0f) || !std::isfinite(event.time))
        throw std::invalid_argument("Clip '" + name_ + "': event '" + event.functionName +
                                    "' needs a finite time >= 0");
    // upper_bound finds the place behind events of equal time, which keeps them in the order they
    // were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

float AnimationClip::ClipTime(float stateTime) const
{
    const float length = Length();
    // Also keeps a zero length away from fmod, which would give NaN.
    if (length <= 0.0f)
        return 0.0f;
    if (!looping_)
        return std::clamp(stateTime, 0.0f, length);
    // fmod keeps the sign of its first argument: with length 2, a time of 5 gives 1, but -0.5
    // stays -0.5 and has to be moved up to 1.5.
    const float wrapped = std::fmod(stateTime, length);
    return wrapped < 0.0f ? wrapped + length : wrapped;
}

void AnimationClip::Sample(float stateTime, const std::vector<SceneObject*>& targets) const
{
    const float t = ClipTime(stateTime);
    const std::size_t count = std::min(targets.size(), tracks_.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        SceneObject* target = targets[i];
        if (!target)
            continue;
        const TransformCurves& curves = tracks_[i].curves;
        Transform& transform = target->GetTransform();
        // Evaluate needs at least one key. A property without keys is left as it is on the target.
        if (!curves.position.Empty())
            transform.SetLocalPosition(curves.position.Evaluate(t));
        if (!curves.rotation.Empty())
            transform.SetLocalRotation(curves.rotation.Evaluate(t));
        if (!curves.scale.Empty())
            transform.SetLocalScale(curves.scale.Evaluate(t));
        if (!curves.active.Empty())
            target->SetActive(curves.active.Evaluate(t));
    }
}

void AnimationClip::ForEachEventBetween(float from, float to, bool includeFrom,
                                        const std::function<bool(const AnimationEvent&)>& visit,
                                        bool leavesAtTo) const
{
    if (events_.empty() || to < from)
        return;
    const float length = Length();
    // The start is normally excluded and the end included, so back-to-back ranges don't report an
    // event on their border twice.
    auto passed = [&](float at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    if (!looping_ || length <= 0.0f)
    {
        // Playback rests at the end: events there are passed once, when the end is reached.
        for (const AnimationEvent& event : events_)
            if (passed(std::min(event.time, length)) && !visit(event))
                return;
        return;
    }
    // Cycle k covers state times [k * length, (k + 1) * length]. The range is widened by one
    // cycle on each side against rounding; the exact test on each event time decides.
    const double first = std::floor(static_cast<double>(from) / length) - 1.0;
    const double last = std::floor(static_cast<double>(to) / length) + 1.0;
    // With length 2 and a move from 3 to 5, cycles 0 to 3 are tried. An event at 0.5 falls on 0.5,
    // 2.5, 4.5 and 6.5, and only 4.5 passes.
    for (double k = std::max(first, 0.0); k <= last; k += 1.0)
    {
        const float cycleStart = static_cast<float>(k) * length;
        // Leaving at 2 in a clip of length 2 still passes an event at the end of cycle 0, but not
        // one at the start of cycle 1. Cycle 0 is exempt, so a state left at time 0 still raises
        // its start events.
        if (leavesAtTo && k > 0.0 && cycleStart >= to)
            break;
        for (const AnimationEvent& event : events_)
            if (passed(cycleStart + std::min(event.time, length)) && !visit(event))
                return;
    }
}

} // namespace Engine
