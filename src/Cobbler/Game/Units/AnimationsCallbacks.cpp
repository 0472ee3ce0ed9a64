/*
 * Turns named animation events into C++ events: the constructor binds each name to a method that
 * raises the matching action. The names must match the clips' events exactly.
 */
#include "Cobbler/Game/Units/AnimationsCallbacks.h"

namespace Game::Units
{

AnimationsCallbacks::AnimationsCallbacks()
{
    OnAnimationEvent("FixPartComplete", [this] { FixPartComplete(); });
    OnAnimationEvent("FixSoleComplete", [this] { FixSoleComplete(); });
}

void AnimationsCallbacks::FixPartComplete()
{
    FixPartActionComplete.Raise();
}

void AnimationsCallbacks::FixSoleComplete()
{
    FixSoleActionComplete.Raise();
}

} // namespace Game::Units
