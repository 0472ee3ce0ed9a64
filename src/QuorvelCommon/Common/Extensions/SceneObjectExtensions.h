#pragma once

namespace Engine
{
class Transform;
}

namespace QuorvelCommon::Common::Extensions
{

// Activates or deactivates the scene object that owns the transform.
void SetActive(Engine::Transform& transform, bool active);

// Moves the transform under parent, then resets its local rotation, position and scale.
void SetParentWithResetPosition(Engine::Transform& transform, Engine::Transform* parent);

} // namespace QuorvelCommon::Common::Extensions
