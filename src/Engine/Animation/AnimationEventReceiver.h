#pragma once

#include "Engine/Animation/AnimationEvent.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

// Mixed into a component that answers animation events by name. The component registers its
// handlers once, usually in its constructor:
//
//     class AnimationsCallbacks : public Component, public AnimationEventReceiver
//     {
//     public:
//         AnimationsCallbacks() { OnAnimationEvent("FixPartComplete", [this] { FixPartComplete(); }); }
//     };
//
// An animator hands each event of its clips to every receiver on its own object.
class AnimationEventReceiver
{
public:
    virtual ~AnimationEventReceiver() = default;

    bool HandlesAnimationEvent(const std::string& functionName) const;
    // Runs the handlers registered for the event's function name, in registration order.
    void ReceiveAnimationEvent(const AnimationEvent& event) const;

protected:
    AnimationEventReceiver() = default;
    AnimationEventReceiver(const AnimationEventReceiver&) = default;
    AnimationEventReceiver& operator=(const AnimationEventReceiver&) = default;

    void OnAnimationEvent(std::string functionName, std::function<void()> handler);
    void OnAnimationEvent(std::string functionName, std::function<void(const AnimationEvent&)> handler);

private:
    std::vector<std::pair<std::string, std::function<void(const AnimationEvent&)>>> handlers_;
};

} // namespace Engine
