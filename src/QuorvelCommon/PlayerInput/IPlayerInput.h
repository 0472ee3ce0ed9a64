#pragma once

#include "QuorvelCommon/PlayerInput/IInputListener.h"

namespace QuorvelCommon::PlayerInput
{

// Hands the main finger's drags, holds and ends to subscribed listeners. A full listener is
// subscribed to the three events in the order hold, drag, finished.
class IPlayerInput
{
public:
    virtual ~IPlayerInput() = default;

    virtual void Subscribe(IInputListener& listener) = 0;
    virtual void Subscribe(IHoldListener& listener) = 0;
    virtual void Subscribe(IDragListener& listener) = 0;
    virtual void Subscribe(IInputFinishedListener& listener) = 0;

    virtual void Unsubscribe(IInputListener& listener) = 0;
    virtual void Unsubscribe(IHoldListener& listener) = 0;
    virtual void Unsubscribe(IDragListener& listener) = 0;
    virtual void Unsubscribe(IInputFinishedListener& listener) = 0;
};

} // namespace QuorvelCommon::PlayerInput
