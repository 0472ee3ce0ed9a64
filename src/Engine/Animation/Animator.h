#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class AnimatorUpdateMode
{
    Normal,       // scaled game time
    UnscaledTime, // keeps playing while the game is paused with a time scale of 0
};

struct AnimatorStateInfo
{
    int nameHash = 0;
    // State time over clip length: grows past 1 once the clip has been played through (each
    // loop adds 1). A state without a clip, or with an empty one, reads 1.
    float normalizedTime = 0.0f;
    float length = 0.0f; // clip length in seconds, speeds not applied
    float speed = 1.0f;  // state speed times animator speed
    bool loop = false;

    bool IsName(std::string_view name) const;
};

// Plays an AnimatorController on its object: one current state whose clip poses the object
// and its descendants and raises its events to the AnimationEventReceiver components of this
// object. Advances in the frame's animation phase with the scaled delta time.
//
// When the animator becomes active and enabled it starts in the default state with no
// trigger set, unless keepStateOnDisable is on and it already has a state; so hiding and
// showing an animated object restarts it.
class Animator : public Component
{
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<AnimatorController> controller);
    ~Animator() override;

    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& GetController() const { return controller_; }
    // Restarts in the new controller's default state.
    void SetController(std::shared_ptr<AnimatorController> controller);

    float Speed() const { return speed_; }
    // Negative or non-finite speeds are refused with an error; playback backwards is not supported.
    void SetSpeed(float speed);

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    // A set trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int triggerHash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int triggerHash);
    bool IsTriggerSet(int triggerHash) const;

    // Switches to the state at once, at normalizedTime of its clip; events from that point on
    // are raised by the following updates.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    void Play(int stateHash, float normalizedTime = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    const AnimatorState* CurrentState() const { return current_; }

    // One update of `seconds` (before speeds): trigger transitions, then time, events,
    // exit-time transitions and the pose. The frame loop calls it; tests may too.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int MaxTransitionsPerUpdate = 8;

    void Restart();
    void Enter(const AnimatorState& state, float normalizedTime);
    void Bind();
    void SamplePose();
    bool ApplyTriggerTransition();
    const AnimatorTransition* ReachedExitTransition(float stateTime) const;
    float ExitStateTime(const AnimatorTransition& transition) const;
    // False when an event handler switched the state. `leaving`: the state is left at `to`.
    bool RaiseEvents(float from, float to, bool leaving);
    void Dispatch(const AnimationEvent& event);
    void RemoveFrameHandler();

    std::shared_ptr<AnimatorController> controller_;
    const AnimatorState* current_ = nullptr;
    float time_ = 0.0f;
    bool includeStart_ = true;
    std::uint64_t serial_ = 0;
    float speed_ = 1.0f;
    std::vector<int> triggers_;
    std::vector<Ref<SceneObject>> targets_;
    std::vector<SceneObject*> targetScratch_;
    Runtime::HandlerId frameHandler_ = 0;
};

} // namespace Engine
