#pragma once

#include <typeindex>

namespace Engine::Di
{

// What is being built or injected while a dependency is resolved: `WhenInjectedInto` matches on
// `target`, and errors print the chain of targets up to the outermost request.
struct InjectContext
{
    std::type_index target = typeid(void);
    const InjectContext* parent = nullptr;
};

} // namespace Engine::Di
