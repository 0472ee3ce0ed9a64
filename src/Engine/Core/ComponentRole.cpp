/*
 * Finds which roles a component fills by trying each role's cast once per dynamic type and caching
 * the answers as a bit mask and pointer offsets. Define hands out ids in order and publishes them
 * through an atomic count. Classify extends a type's cached answers up to endRole, then turns the
 * offsets into pointers for the given object.
 */
#include "Engine/Core/ComponentRole.h"

#include "Engine/Core/Component.h"

#include <bit>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine
{
namespace
{
// Written once per role before the count that publishes it; read without a lock.
std::array<ComponentRole::Cast, ComponentRole::MaxRoles> casts{};
std::mutex defining;

// A type's answers for the roles [0, known): which it is, and where each sits from the Component
// part of the object.
struct TypeRoles
{
    std::uint32_t known = 0;
    std::uint64_t mask = 0;
    std::array<std::ptrdiff_t, ComponentRole::MaxRoles> offsets{};
};
std::mutex classifying;
std::unordered_map<std::type_index, TypeRoles> types;

std::uint64_t Range(std::uint32_t first, std::uint32_t end)
{
    // Shifting a 64-bit value by 64 is undefined, so 64 and above gives all ones. Range(2, 5) is
    // 11111 without 00011, which leaves 11100, bits 2 to 4.
    const auto below = [](std::uint32_t n)
    { return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; };
    return below(end) & ~below(first);
}
} // namespace

std::atomic<std::uint32_t> ComponentRole::count_{0};

std::uint32_t ComponentRole::Define(Cast cast)
{
    const std::scoped_lock lock(defining);
    const std::uint32_t id = count_.load(std::memory_order_relaxed);
    if (id >= MaxRoles)
        throw std::logic_error("More than " + std::to_string(MaxRoles) + " component roles are defined");
    casts[id] = cast;
    // The release order makes the cast stored above visible to a thread that reads the new count
    // with acquire.
    count_.store(id + 1, std::memory_order_release);
    return id;
}

std::uint64_t ComponentRole::Classify(Component& component, std::uint32_t firstRole, std::uint32_t endRole,
                                      std::array<void*, MaxRoles>& targets)
{
    auto* const base = reinterpret_cast<char*>(&component);
    const std::scoped_lock lock(classifying);
    TypeRoles& roles = types[typeid(component)];
    // Resumes where the last call for this type stopped, so roles defined since then are tried
    // too.
    for (; roles.known < endRole; ++roles.known)
        if (const void* target = casts[roles.known](component))
        {
            roles.mask |= std::uint64_t{1} << roles.known;
            roles.offsets[roles.known] = static_cast<const char*>(target) - base;
        }
    const std::uint64_t found = roles.mask & Range(firstRole, endRole);
    // Each round clears the lowest set bit: 1100 gives role 2, then 1000 gives role 3. Entries of
    // targets whose bit is not set keep their old contents.
    for (std::uint64_t rest = found; rest != 0; rest &= rest - 1)
    {
        const auto role = static_cast<std::size_t>(std::countr_zero(rest));
        targets[role] = base + roles.offsets[role];
    }
    return found;
}

} // namespace Engine
