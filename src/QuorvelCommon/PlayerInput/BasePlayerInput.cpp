/*
 * Holds the three input events and attaches or detaches listeners by passing an event the object
 * and its callback method. A combined listener is split into its hold, drag and finished parts,
 * each handled by its own overload. Settings arrive through Inject: the container overload hands
 * over to the one that stores them.
 */
#include "QuorvelCommon/PlayerInput/BasePlayerInput.h"

#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/CallConstruct.h"

namespace QuorvelCommon::PlayerInput
{

BasePlayerInput::BasePlayerInput() : sceneStart_(Engine::Time::TimeSinceStart())
{
    // Each event has an empty handler from the start, before any listener subscribes.
    touchEndEvent.Add([] {});
    dragEvent.Add([](Engine::Vector2) {});
    holdEvent.Add([](Engine::Vector2) {});
}

void BasePlayerInput::Inject(Engine::Di::DiContainer& container)
{
    // The cast picks the settings overload; the bare name Inject would be ambiguous.
    Engine::Di::CallConstruct(
        container, this,
        static_cast<void (BasePlayerInput::*)(const PlayerInputSettings&)>(&BasePlayerInput::Inject));
}

void BasePlayerInput::Subscribe(IInputListener& listener)
{
    // Without the casts these calls would choose this same overload and recurse without end.
    Subscribe(static_cast<IHoldListener&>(listener));
    Subscribe(static_cast<IDragListener&>(listener));
    Subscribe(static_cast<IInputFinishedListener&>(listener));
}

void BasePlayerInput::Subscribe(IHoldListener& listener)
{
    holdEvent.Add(&listener, &IHoldListener::OnInputHold);
}

void BasePlayerInput::Subscribe(IDragListener& listener)
{
    dragEvent.Add(&listener, &IDragListener::OnInputDrag);
}

void BasePlayerInput::Subscribe(IInputFinishedListener& listener)
{
    touchEndEvent.Add(&listener, &IInputFinishedListener::OnInputFinished);
}

void BasePlayerInput::Unsubscribe(IInputListener& listener)
{
    Unsubscribe(static_cast<IHoldListener&>(listener));
    Unsubscribe(static_cast<IDragListener&>(listener));
    Unsubscribe(static_cast<IInputFinishedListener&>(listener));
}

void BasePlayerInput::Unsubscribe(IHoldListener& listener)
{
    // Names the same object and method pair that Subscribe added.
    holdEvent.Remove(&listener, &IHoldListener::OnInputHold);
}

void BasePlayerInput::Unsubscribe(IDragListener& listener)
{
    dragEvent.Remove(&listener, &IDragListener::OnInputDrag);
}

void BasePlayerInput::Unsubscribe(IInputFinishedListener& listener)
{
    touchEndEvent.Remove(&listener, &IInputFinishedListener::OnInputFinished);
}

float BasePlayerInput::Now() const
{
    return Engine::Time::TimeSinceStart() - sceneStart_;
}

Engine::Vector2 BasePlayerInput::ScreenSize()
{
    // Floats, so a pixel offset divides into a fraction: 54 of 1080 gives 0.05.
    return {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}

} // namespace QuorvelCommon::PlayerInput
