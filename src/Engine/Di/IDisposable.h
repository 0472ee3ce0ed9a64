#pragma once

namespace Engine::Di
{

// Entry point: the container that binds an object under this interface calls Dispose() once, when the
// container is torn down (in reverse binding order).
class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine::Di
