/*
 * Hands its whole scene object to the engine on waking, so components beside it persist too.
 */
#include "QuorvelCommon/Utils/PersistentSceneObject.h"

#include "Engine/Core/Object.h"

namespace QuorvelCommon::Utils
{

void PersistentSceneObject::Awake()
{
    Engine::Object::DontDestroyOnLoad(&GetSceneObject());
}

} // namespace QuorvelCommon::Utils
