#include "Engine/Core/ComponentRole.h"

#include <array>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Engine
{
namespace
{
// Written once per role before the count that publishes it; read without a lock.
std::array<ComponentRole::Cast, ComponentRole::MaxRoles> casts{};
std::mutex defining;
} // namespace

std::atomic<std::uint32_t> ComponentRole::count_{0};

std::uint32_t ComponentRole::Define(Cast cast)
{
    const std::scoped_lock lock(defining);
    const std::uint32_t id = count_.load(std::memory_order_relaxed);
    if (id >= MaxRoles)
        throw std::logic_error("More than " + std::to_string(MaxRoles) + " component roles are defined");
    casts[id] = cast;
    count_.store(id + 1, std::memory_order_release);
    return id;
}

void* ComponentRole::As(std::uint32_t id, Component& component)
{
    return id < Count() ? casts[id](component) : nullptr;
}

} // namespace Engine
