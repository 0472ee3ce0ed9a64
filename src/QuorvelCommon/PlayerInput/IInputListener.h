#pragma once

#include "QuorvelCommon/PlayerInput/IDragListener.h"
#include "QuorvelCommon/PlayerInput/IHoldListener.h"
#include "QuorvelCommon/PlayerInput/IInputFinishedListener.h"

namespace QuorvelCommon::PlayerInput
{

// A listener of all three notifications.
class IInputListener : public IHoldListener, public IDragListener, public IInputFinishedListener
{
};

} // namespace QuorvelCommon::PlayerInput
