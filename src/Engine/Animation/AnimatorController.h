#pragma once

#include "Engine/Animation/AnimationClip.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

struct AnimatorState
{
    std::string name;
    int nameHash = 0;
    std::shared_ptr<AnimationClip> clip; // may be null: the state holds the pose
    float speed = 1.0f;
};

// A move to another state. A trigger transition fires when its trigger is set (and consumes
// it); an exit-time transition fires when the state's normalized time reaches `exitTime`;
// with both, the trigger must be set when the exit time is reached.
struct AnimatorTransition
{
    int fromHash = 0; // ignored for transitions from any state
    bool fromAnyState = false;
    int toHash = 0;
    std::optional<int> triggerHash;
    std::optional<float> exitTime;
    // From any state only: whether the trigger restarts the destination while already in it.
    bool canTransitionToSelf = true;
};

// States with their clips, a default state and the transitions between them. A controller
// is shared by any number of animators; each keeps its own playback state. References that
// the Add functions return stay valid as more are added.
class AnimatorController
{
public:
    explicit AnimatorController(std::string name = {});

    const std::string& Name() const { return name_; }

    // The first state added becomes the default state. Names are unique.
    AnimatorState& AddState(const std::string& name, std::shared_ptr<AnimationClip> clip);
    void SetDefaultState(const std::string& name);
    const AnimatorState* DefaultState() const;
    const AnimatorState* FindState(int nameHash) const;
    const std::deque<AnimatorState>& States() const { return states_; }

    // Registers a trigger that no transition uses (so setting it is no error).
    void AddTrigger(const std::string& name);
    bool HasTrigger(int triggerHash) const;

    AnimatorTransition& AddAnyStateTransition(const std::string& to, const std::string& trigger);
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to,
                                      const std::string& trigger);
    // Leaves `from` when its normalized time reaches exitTime (1 = the end of its clip).
    AnimatorTransition& AddExitTransition(const std::string& from, const std::string& to,
                                          float exitTime = 1.0f);
    const std::deque<AnimatorTransition>& Transitions() const { return transitions_; }

    // Every state's clip, in state order, each clip once.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;

private:
    int RequireState(const std::string& name) const;

    std::string name_;
    std::deque<AnimatorState> states_;
    int defaultHash_ = 0;
    std::vector<int> triggers_;
    std::deque<AnimatorTransition> transitions_;
};

} // namespace Engine
