/*
 * Shorthand that switches a whole scene object on or off through one of its components.
 */
#include "VazeZavOzur/Extensions/SceneObjectExtensions.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"

namespace VazeZavOzur::Extensions
{

void SceneObjectExtensions::SetActive(Engine::Component& component, bool value)
{
    component.GetSceneObject().SetActive(value);
}

} // namespace VazeZavOzur::Extensions
