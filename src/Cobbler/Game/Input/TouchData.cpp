/*
 * Stamps a slot with the real time since startup and clears its flags, leaving index and position
 * alone.
 */
#include "Cobbler/Game/Input/TouchData.h"

#include "Engine/Core/Time.h"

namespace Game::Input
{

void TouchData::Reset()
{
    time = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    wasMoved = false;
    wasOverUI = false;
}

} // namespace Game::Input
