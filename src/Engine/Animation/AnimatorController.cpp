/*
 * Builds the state graph that animators play: states, triggers and transitions, all keyed by the
 * integer from Animator::StringToHash. Names are resolved to hashes as soon as a transition is
 * added, and an unknown state throws std::invalid_argument, so states have to be added before the
 * transitions that name them. Transitions keep hashes rather than pointers to states.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine
{

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

AnimatorState& AnimatorController::AddState(const std::string& name, std::shared_ptr<AnimationClip> clip)
{
    const int hash = Animator::StringToHash(name);
    // Hashes are compared, not names, because FindState and the transitions go by hash alone and
    // could not tell two colliding names apart.
    for (const AnimatorState& state : states_)
        if (state.nameHash == hash)
            throw std::invalid_argument("Animator controller '" + name_ + "' already has a state '" + name +
                                        "' (or one whose name hashes alike)");
    if (states_.empty())
        defaultHash_ = hash;
    // push_back on a deque leaves references to existing elements valid, which a vector would not
    // guarantee; Animator also holds a raw pointer to its current state.
    states_.push_back({name, hash, std::move(clip), 1.0f});
    return states_.back();
}

void AnimatorController::SetDefaultState(const std::string& name)
{
    defaultHash_ = RequireState(name);
}

const AnimatorState* AnimatorController::DefaultState() const
{
    // Null while the controller has no states, since the search then has nothing to match.
    return FindState(defaultHash_);
}

const AnimatorState* AnimatorController::FindState(int nameHash) const
{
    for (const AnimatorState& state : states_)
        if (state.nameHash == nameHash)
            return &state;
    return nullptr;
}

int AnimatorController::RequireState(const std::string& name) const
{
    const int hash = Animator::StringToHash(name);
    if (!FindState(hash))
        throw std::invalid_argument("Animator controller '" + name_ + "' has no state '" + name + "'");
    return hash;
}

void AnimatorController::AddTrigger(const std::string& name)
{
    const int hash = Animator::StringToHash(name);
    // A repeated name is ignored, so several transitions can share one trigger.
    if (!HasTrigger(hash))
        triggers_.push_back(hash);
}

bool AnimatorController::HasTrigger(int triggerHash) const
{
    return std::find(triggers_.begin(), triggers_.end(), triggerHash) != triggers_.end();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& to,
                                                              const std::string& trigger)
{
    AnimatorTransition transition;
    transition.fromAnyState = true;
    transition.toHash = RequireState(to);
    AddTrigger(trigger);
    transition.triggerHash = Animator::StringToHash(trigger);
    transitions_.push_back(transition);
    return transitions_.back();
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                                      const std::string& trigger)
{
    AnimatorTransition transition;
    // Both states are checked before the trigger is registered, so an unknown name throws with the
    // controller unchanged.
    transition.fromHash = RequireState(from);
    transition.toHash = RequireState(to);
    AddTrigger(trigger);
    transition.triggerHash = Animator::StringToHash(trigger);
    transitions_.push_back(transition);
    return transitions_.back();
}

AnimatorTransition& AnimatorController::AddExitTransition(const std::string& from, const std::string& to,
                                                          float exitTime)
{
    // Refuses negative values, NaN and infinity. Values above 1 are allowed: 2.5 is halfway
    // through the third pass of a looping clip.
    if (!(exitTime >= 0.0f) || !std::isfinite(exitTime))
        throw std::invalid_argument("Animator controller '" + name_ + "': exit time of '" + from + "' -> '" +
                                    to + "' must be finite and >= 0");
    AnimatorTransition transition;
    transition.fromHash = RequireState(from);
    transition.toHash = RequireState(to);
    // triggerHash stays empty, so time alone decides, unless the caller sets a trigger through the
    // returned reference.
    transition.exitTime = exitTime;
    transitions_.push_back(transition);
    return transitions_.back();
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const
{
    std::vector<std::shared_ptr<AnimationClip>> clips;
    // Clips are compared by pointer and null ones skipped: states with clips A, null, B, A give A,
    // B.
    for (const AnimatorState& state : states_)
        if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end())
            clips.push_back(state.clip);
    return clips;
}

} // namespace Engine
