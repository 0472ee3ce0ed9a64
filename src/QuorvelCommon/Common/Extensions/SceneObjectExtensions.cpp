#include "QuorvelCommon/Common/Extensions/SceneObjectExtensions.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace QuorvelCommon::Common::Extensions
{

void SetActive(Engine::Transform& transform, bool active) { transform.GetSceneObject().SetActive(active); }

void SetParentWithResetPosition(Engine::Transform& transform, Engine::Transform* parent)
{
    transform.SetParent(parent);
    transform.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    transform.SetLocalPosition(Engine::Vector3(0));
    transform.SetLocalScale(Engine::Vector3(1));
}

} // namespace QuorvelCommon::Common::Extensions
