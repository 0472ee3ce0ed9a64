/*
 * Keeps a list of named handlers and runs those whose name matches an incoming event. Both ways of
 * registering end in the same list.
 */
#include "Engine/Animation/AnimationEventReceiver.h"

namespace Engine
{

bool AnimationEventReceiver::HandlesAnimationEvent(const std::string& functionName) const
{
    for (const auto& entry : handlers_)
        if (entry.first == functionName)
            return true;
    return false;
}

void AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) const
{
    // By index over a copy of each handler: a handler may register further handlers.
    const std::size_t count = handlers_.size();
    // The count is taken beforehand, so handlers added during the call wait for the next event.
    for (std::size_t i = 0; i < count; ++i)
    {
        if (handlers_[i].first != event.functionName)
            continue;
        const auto handler = handlers_[i].second;
        handler(event);
    }
}

void AnimationEventReceiver::OnAnimationEvent(std::string functionName, std::function<void()> handler)
{
    // The wrapper drops the event argument, so handlers without parameters can share the list.
    OnAnimationEvent(std::move(functionName),
                     [handler = std::move(handler)](const AnimationEvent&) { handler(); });
}

void AnimationEventReceiver::OnAnimationEvent(std::string functionName,
                                              std::function<void(const AnimationEvent&)> handler)
{
    // Names are not checked for duplicates; a second handler under the same name runs after the
    // first.
    handlers_.emplace_back(std::move(functionName), std::move(handler));
}

} // namespace Engine
