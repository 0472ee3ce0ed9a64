/*
 * Keeps the broadcaster's scene object alive across scene loads, so subscriptions to its events
 * last.
 */
#include "Cobbler/Core/Controllers/MonoEventsBroadcaster.h"

#include "Engine/Core/SceneObject.h"

namespace Core::Controllers
{

void MonoEventsBroadcaster::Awake()
{
    Engine::Object::DontDestroyOnLoad(&GetSceneObject());
}

} // namespace Core::Controllers
