#pragma once

namespace Engine::Di
{

// Entry point: the container that binds an object under this interface calls LateTick() every frame, after
// the components' LateUpdate.
class ILateTickable
{
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

} // namespace Engine::Di
