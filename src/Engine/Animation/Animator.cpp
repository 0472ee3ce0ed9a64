/*
 * Plays the states of an AnimatorController on a scene object. While enabled, it runs Advance in
 * the Animate phase of each frame, which applies a pending trigger, moves the state time, raises
 * the clip's events, follows exit transitions and writes the pose. States are entered through
 * Enter, which binds the clip's tracks to objects and raises serial_. That counter shows the
 * update loop that an event handler has switched the state in the meantime.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimationEventReceiver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    return Animator::StringToHash(name) == nameHash;
}

Animator::Animator(std::shared_ptr<AnimatorController> controller) : controller_(std::move(controller)) {}

// The frame handler captures this, so it must not outlive the animator.
Animator::~Animator()
{
    RemoveFrameHandler();
}

int Animator::StringToHash(std::string_view name)
{
    // 32-bit FNV-1a: stable across runs and platforms.
    std::uint32_t hash = 2166136261u;
    for (const char c : name)
    {
        // The cast keeps the hash equal on platforms where char is signed; a negative char would
        // otherwise be sign-extended into the upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    // The new controller has to be in place before Restart, which takes the default state from it
    // and drops the old state pointer and triggers.
    controller_ = std::move(controller);
    Restart();
}

void Animator::SetSpeed(float speed)
{
    if (!(speed >= 0.0f) || !std::isfinite(speed))
    {
        Log::Error("Animator on '" + Name() + "': speed " + std::to_string(speed) +
                   " refused; it must be finite and >= 0");
        return;
    }
    speed_ = speed;
}

void Animator::SetTrigger(std::string_view name)
{
    SetTrigger(StringToHash(name));
}

void Animator::SetTrigger(int triggerHash)
{
    if (!controller_ || !controller_->HasTrigger(triggerHash))
    {
        Log::Error(
            "Animator on '" + Name() + "': no trigger with id " + std::to_string(triggerHash) +
            (controller_ ? " in controller '" + controller_->Name() + "'" : std::string(" (no controller)")));
        return;
    }
    // A trigger is either set or not. Setting it twice before an update still allows just one
    // transition.
    if (!IsTriggerSet(triggerHash))
        triggers_.push_back(triggerHash);
}

void Animator::ResetTrigger(std::string_view name)
{
    ResetTrigger(StringToHash(name));
}

void Animator::ResetTrigger(int triggerHash)
{
    std::erase(triggers_, triggerHash);
}

bool Animator::IsTriggerSet(int triggerHash) const
{
    return std::find(triggers_.begin(), triggers_.end(), triggerHash) != triggers_.end();
}

void Animator::Play(std::string_view stateName, float normalizedTime)
{
    const AnimatorState* state = controller_ ? controller_->FindState(StringToHash(stateName)) : nullptr;
    if (!state)
    {
        Log::Error("Animator on '" + Name() + "': no state '" + std::string(stateName) + "'");
        return;
    }
    // Enter changes the state at once, but the pose is not written until the next Advance.
    Enter(*state, normalizedTime);
}

void Animator::Play(int stateHash, float normalizedTime)
{
    const AnimatorState* state = controller_ ? controller_->FindState(stateHash) : nullptr;
    if (!state)
    {
        Log::Error("Animator on '" + Name() + "': no state with id " + std::to_string(stateHash));
        return;
    }
    Enter(*state, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const
{
    AnimatorStateInfo info;
    if (!current_)
        return info;
    info.nameHash = current_->nameHash;
    info.length = current_->clip ? current_->clip->Length() : 0.0f;
    // Not wrapped for looping clips: 2.5 means halfway through the third cycle. A state without a
    // clip or with zero length reports 1, as finished.
    info.normalizedTime = info.length > 0.0f ? time_ / info.length : 1.0f;
    info.speed = current_->speed * speed_;
    info.loop = current_->clip && current_->clip->IsLooping();
    return info;
}

void Animator::OnEnable()
{
    // The state survives a disable only if keepStateOnDisable is set and a state was entered
    // before; otherwise playback starts over.
    if (!keepStateOnDisable || !current_)
        Restart();
    frameHandler_ = Runtime::Current().AddFrameHandler(
        FramePhase::Animate,
        [this] {
            Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                                   : Time::DeltaTime());
        });
}

void Animator::OnDisable()
{
    RemoveFrameHandler();
}

void Animator::RemoveFrameHandler()
{
    if (frameHandler_ != 0 && Runtime::Exists())
        Runtime::Current().RemoveFrameHandler(frameHandler_);
    // Clearing the id lets OnDisable and the destructor both call this without removing the
    // handler twice.
    frameHandler_ = 0;
}

void Animator::Restart()
{
    triggers_.clear();
    current_ = nullptr;
    targets_.clear();
    // Raised here as well as in Enter, so a running event walk stops even when the controller has
    // no default state.
    ++serial_;
    if (const AnimatorState* state = controller_ ? controller_->DefaultState() : nullptr)
        Enter(*state, 0.0f);
}

void Animator::Enter(const AnimatorState& state, float normalizedTime)
{
    current_ = &state;
    const float length = state.clip ? state.clip->Length() : 0.0f;
    // Turns the fraction into seconds: 0.5 in a clip of 2 seconds starts at 1. Negative values
    // start at 0.
    time_ = std::max(0.0f, normalizedTime) * length;
    // Events exactly at the entry time are still due. Advance clears the flag once the first
    // stretch has been played.
    includeStart_ = true;
    ++serial_;
    Bind();
}

void Animator::Bind()
{
    targets_.clear();
    if (!current_->clip)
        return;
    // Paths are looked up on entering a state, so an object added or renamed later is not picked
    // up until a state is entered again.
    for (const AnimationClip::Track& track : current_->clip->Tracks())
    {
        SceneObject* target = track.path.empty() ? &GetSceneObject() : GetSceneObject().Find(track.path);
        if (!target)
            Log::Error("Animator on '" + Name() + "': clip '" + current_->clip->Name() + "' animates '" +
                       track.path + "', which is not below this object");
        // A missing target is stored too, because Sample pairs targets and tracks by index.
        // Leaving it out would shift the following tracks onto the wrong objects.
        targets_.emplace_back(target);
    }
}

void Animator::SamplePose()
{
    if (!current_->clip)
        return;
    targetScratch_.clear();
    for (const Ref<SceneObject>& target : targets_)
        targetScratch_.push_back(target.Get());
    current_->clip->Sample(time_, targetScratch_);
}

void Animator::Advance(float seconds)
{
    if (!current_)
        return;
    ApplyTriggerTransition();
    // Animator seconds still to play this update; state time runs at the state's speed.
    float budget = std::max(0.0f, seconds) * speed_;
    // The cap ends chains of states that lead into each other without using up time. The last pass
    // looks for no exit and just plays out the remaining budget.
    for (int hop = 0; hop <= MaxTransitionsPerUpdate; ++hop)
    {
        const AnimatorState& state = *current_;
        const float from = time_;
        const float to = from + budget * state.speed;
        const AnimatorTransition* exit = hop < MaxTransitionsPerUpdate ? ReachedExitTransition(to) : nullptr;
        // An exit that already lies behind, for example because its trigger was set late, is taken
        // at the current time so that playback doesn't run backwards.
        const float stop = exit ? std::max(from, ExitStateTime(*exit)) : to;
        // A handler has changed the state. Going on would overwrite the new state's time with the
        // old one's.
        if (!RaiseEvents(from, stop, exit != nullptr))
            return;
        time_ = stop;
        includeStart_ = false;
        if (!exit)
            break;
        // Leave the state in its pose at the exit, so whatever the next state leaves alone
        // (an object hidden at the end, say) ends up as this clip meant it.
        SamplePose();
        // The unused time goes to the next state. From 1.5 at state speed 2 with a budget of 0.5,
        // to is 2.5; an exit at 2 leaves (2.5 - 2) / 2 = 0.25.
        budget = state.speed > 0.0f ? (to - stop) / state.speed : 0.0f;
        if (exit->triggerHash)
            ResetTrigger(*exit->triggerHash);
        Enter(*controller_->FindState(exit->toHash), 0.0f);
    }
    SamplePose();
}

bool Animator::ApplyTriggerTransition()
{
    if (triggers_.empty())
        return false;
    // Transitions from any state take precedence over the current state's own.
    for (const bool anyState : {true, false})
    {
        for (const AnimatorTransition& transition : controller_->Transitions())
        {
            // Transitions with an exit time are left to ReachedExitTransition, even if they have a
            // trigger too.
            if (transition.fromAnyState != anyState || !transition.triggerHash || transition.exitTime)
                continue;
            if (!anyState && transition.fromHash != current_->nameHash)
                continue;
            // A trigger skipped here stays set and can still fire from a later state.
            if (anyState && !transition.canTransitionToSelf && transition.toHash == current_->nameHash)
                continue;
            if (!IsTriggerSet(*transition.triggerHash))
                continue;
            // Only the trigger of the chosen transition is used up; others stay set for later
            // updates.
            ResetTrigger(*transition.triggerHash);
            Enter(*controller_->FindState(transition.toHash), 0.0f);
            return true;
        }
    }
    return false;
}

float Animator::ExitStateTime(const AnimatorTransition& transition) const
{
    const float length = current_->clip ? current_->clip->Length() : 0.0f;
    // The exit time is a fraction of the clip: 0.75 of 2 seconds is 1.5. Without a clip the result
    // is 0, so the exit is reached at once.
    return *transition.exitTime * length;
}

const AnimatorTransition* Animator::ReachedExitTransition(float stateTime) const
{
    // The earliest exit reached wins; among equal ones, the first added.
    const AnimatorTransition* best = nullptr;
    for (const AnimatorTransition& transition : controller_->Transitions())
    {
        if (transition.fromAnyState || !transition.exitTime || transition.fromHash != current_->nameHash)
            continue;
        if (transition.triggerHash && !IsTriggerSet(*transition.triggerHash))
            continue;
        const float at = ExitStateTime(transition);
        // Only the end of the stretch is compared, so an exit passed in an earlier update still
        // counts once its trigger is set.
        if (at <= stateTime && (!best || at < ExitStateTime(*best)))
            best = &transition;
    }
    return best;
}

bool Animator::RaiseEvents(float from, float to, bool leaving)
{
    const AnimationClip* clip = current_->clip.get();
    if (!clip)
        return true;
    // Comparing serials also notices a handler that plays the same state again, which comparing
    // state pointers would miss.
    const std::uint64_t serial = serial_;
    clip->ForEachEventBetween(
        from, to, includeStart_,
        [&](const AnimationEvent& event)
        {
            Dispatch(event);
            return serial_ == serial;
        },
        leaving);
    return serial_ == serial;
}

void Animator::Dispatch(const AnimationEvent& event)
{
    bool handled = false;
    const std::string where = "Animation event '" + event.functionName + "' on '" + Name() + "'";
    for (AnimationEventReceiver* receiver : GetSceneObject().GetComponents<AnimationEventReceiver>())
    {
        if (!receiver->HandlesAnimationEvent(event.functionName))
            continue;
        handled = true;
        Runtime::Guard(where.c_str(), [&] { receiver->ReceiveAnimationEvent(event); });
    }
    // Logged each time the event is passed, so a misspelt handler name shows up.
    if (!handled)
        Log::Error(where + " has no receiver");
}

} // namespace Engine
