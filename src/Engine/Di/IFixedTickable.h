#pragma once

namespace Engine::Di
{

// Entry point: the container that binds an object under this interface calls FixedTick() every fixed step.
class IFixedTickable
{
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

} // namespace Engine::Di
