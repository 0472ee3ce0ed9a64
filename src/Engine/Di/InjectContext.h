#pragma once

#include <typeinfo>

namespace Engine::Di
{

// What is being built or injected while a dependency is resolved: `WhenInjectedInto` matches on
// `target`, and errors print the chain of targets up to the outermost request.
struct InjectContext
{
    const std::type_info* target = &typeid(void);
    const InjectContext* parent = nullptr;
};

} // namespace Engine::Di
