/*
 * Builds the clips and the controller for parts that turn on hinges. Pose holds the hinges open or
 * closed, Swing moves them between those two states, and Controller joins a resting clip with
 * clips that can start from any state. Closed is zero rotation; open is the angle stored in each
 * hinge.
 */
#include "Content/Animations/HingeClips.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"

namespace Content
{

std::shared_ptr<Engine::AnimationClip> HingeClips::Pose(const std::string& name, const std::vector<Hinge>& hinges,
                                                        bool open)
{
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    for (const Hinge& hinge : hinges)
        clip->Curves(hinge.path).rotation.AddEulerKey(0.0f, open ? hinge.open : Engine::Vector3(0.0f));
    // The only keys are at time zero, so the length is set explicitly.
    clip->SetLength(0.1f);
    return clip;
}

std::shared_ptr<Engine::AnimationClip> HingeClips::Swing(const std::string& name, const std::vector<Hinge>& hinges,
                                                         bool opening, float seconds, const std::string& endEvent)
{
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    for (const Hinge& hinge : hinges)
    {
        auto& rotation = clip->Curves(hinge.path).rotation;
        const Engine::Vector3 from = opening ? Engine::Vector3(0.0f) : hinge.open;
        const Engine::Vector3 to = opening ? hinge.open : Engine::Vector3(0.0f);
        // Three keys make the swing. For an open angle of 90 over 0.5 s, opening goes 0, 97.2 at
        // 0.4 s, then 90; closing goes 90, -5.4 at 0.4 s, then 0.
        rotation.AddEulerKey(0.0f, from, Engine::Interpolation::Smooth);
        // A little overshoot reads as a snap when closing.
        rotation.AddEulerKey(seconds * 0.8f, opening ? to * 1.08f : from * -0.06f, Engine::Interpolation::Smooth);
        // The last key is the exact target, so a swing ends on the same angles that Pose gives for
        // that state.
        rotation.AddEulerKey(seconds, to);
    }
    clip->SetLength(seconds);
    // An empty name adds no event; otherwise it fires at the very end of the swing.
    if (!endEvent.empty())
        clip->AddEvent(seconds, endEvent);
    return clip;
}

std::shared_ptr<Engine::AnimatorController>
HingeClips::Controller(const std::string& name, std::shared_ptr<Engine::AnimationClip> rest,
                       const std::vector<std::shared_ptr<Engine::AnimationClip>>& triggered)
{
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    // The clip is dereferenced for its name, so rest must not be null; the same goes for each
    // triggered clip.
    controller->AddState(rest->Name(), rest);
    for (const auto& clip : triggered)
    {
        controller->AddState(clip->Name(), clip);
        // The clip's name is used for the state and the transition alike, so names must be
        // distinct. A clip's transition cannot re-enter its own state, and no transition added
        // here leads back to rest.
        controller->AddAnyStateTransition(clip->Name(), clip->Name()).canTransitionToSelf = false;
    }
    return controller;
}

} // namespace Content
