#pragma once

namespace Engine::Di
{

// Entry point: the container that binds an object under this interface calls Initialize() once, after every
// eager binding of the container has been created.
class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace Engine::Di
