#pragma once

namespace Engine::Di
{

// Entry point: the container that binds an object under this interface calls Tick() every frame, before the
// components' Update.
class ITickable
{
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace Engine::Di
