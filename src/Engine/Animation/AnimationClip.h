#pragma once

#include "Engine/Animation/AnimationEvent.h"
#include "Engine/Animation/TransformCurves.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

class SceneObject;

// Keyframed curves for the animated object and its descendants, plus events on the timeline.
// Objects are named by their path below the animated object: "" is the object itself,
// "Upper/Laces" a grandchild.
class AnimationClip
{
public:
    struct Track
    {
        std::string path;
        TransformCurves curves;
    };

    explicit AnimationClip(std::string name);

    const std::string& Name() const { return name_; }

    // The length set with SetLength, else the time of the last key or event.
    float Length() const;
    void SetLength(float seconds);
    bool IsLooping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }

    // The curves of the object at `path`, created on first use; the reference stays valid as
    // further tracks are added.
    TransformCurves& Curves(const std::string& path = "");
    const std::deque<Track>& Tracks() const { return tracks_; }

    // Events are kept in time order; events at the same time keep the order they were added.
    // An event past the end of the clip fires at the end.
    void AddEvent(float time, std::string functionName, std::string stringParameter = {});
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // The clip time of a state time: wrapped when looping, clamped to [0, Length] otherwise.
    float ClipTime(float stateTime) const;

    // Writes the pose at the state time to targets[i], the object of Tracks()[i] (null: skip).
    void Sample(float stateTime, const std::vector<SceneObject*>& targets) const;

    // Visits, in time order, the events that playback passes when the state time moves from
    // `from` to `to` (to >= from): events after `from` (or at it, with includeFrom) up to and
    // including `to`. Looping clips raise their events once per cycle. With leavesAtTo the
    // state is left at `to`, so a cycle that would begin there is not begun and its start
    // events are not passed. Stops when visit returns false.
    void ForEachEventBetween(float from, float to, bool includeFrom,
                             const std::function<bool(const AnimationEvent&)>& visit,
                             bool leavesAtTo = false) const;

private:
    std::string name_;
    float length_ = -1.0f;
    bool looping_ = false;
    // A deque, so the curves Curves() hands out stay valid while more tracks are added.
    std::deque<Track> tracks_;
    std::vector<AnimationEvent> events_;
};

} // namespace Engine
