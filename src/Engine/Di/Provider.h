#pragma once

#include "Engine/Di/Arguments.h"
#include "Engine/Di/InjectContext.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Engine::Di
{
class DiContainer;

enum class Lifetime
{
    Transient,
    Single,
};
} // namespace Engine::Di

namespace Engine::Di::Detail
{

// Makes the object of one bind statement. `create` returns a pointer to the concrete type (as
// void); the statement's bindings cast it to their contracts.
struct Provider
{
    using Create = std::function<std::shared_ptr<void>(DiContainer& owner, const InjectContext& context,
                                                       Arguments& args)>;

    struct StoredArgument
    {
        const std::type_info* type;
        std::shared_ptr<void> value;
    };

    const std::type_info* concrete = &typeid(void);
    Lifetime lifetime = Lifetime::Transient;
    Create create;
    std::vector<StoredArgument> arguments;

    // For objects the container does not own (components): false once the object is gone, so
    // that a single is not handed out after its scene object was destroyed.
    std::function<bool()> alive;

    std::shared_ptr<void> instance;
    bool creating = false;
};

} // namespace Engine::Di::Detail
