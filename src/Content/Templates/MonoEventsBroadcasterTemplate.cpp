/*
 * Creates a new object with the broadcaster under the given parent on each call, without looking
 * for one that exists already.
 */
#include "Content/Templates/MonoEventsBroadcasterTemplate.h"

#include "Cobbler/Core/Controllers/MonoEventsBroadcaster.h"
#include "Engine/Core/SceneObject.h"

namespace Content
{

Engine::SceneObject* MonoEventsBroadcasterTemplate::Build(Engine::Transform* parent)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("MonoEventsBroadcaster", parent);
    object->AddComponent<Core::Controllers::MonoEventsBroadcaster>();
    return object;
}

} // namespace Content
