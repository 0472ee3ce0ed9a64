#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace Engine
{

class Component;

// A kind of component that the frame's walks look for on every object (a mesh renderer, a UI
// graphic, a layout controller). Each role is a small id: an object classifies its components the
// first time one of its roles is asked for and keeps the answers in its role slots (see
// SceneObject::FindRole), so per-frame lookups need no dynamic_cast. A component never changes
// type, and where a role sits inside an object depends on its type alone, so the casts are made
// once per type and role: classifying a component of a known type is one table lookup, which
// matters when a stage shows dozens of objects at once.
class ComponentRole
{
public:
    using Cast = void* (*)(Component&);
    // Ids fit one bit each of an object's role mask.
    static constexpr std::uint32_t MaxRoles = 64;

    // The id of role T, defined on first use.
    template <class T> static std::uint32_t Id()
    {
        static const std::uint32_t id = Define([](Component& c) -> void* { return dynamic_cast<T*>(&c); });
        return id;
    }
    // Roles defined so far; ids run from 0.
    static std::uint32_t Count() { return count_.load(std::memory_order_acquire); }
    // The roles in [firstRole, endRole) that `component` is, one bit each; for each, targets[role]
    // is set to the component as that role (a T* for Id<T>()). endRole is at most Count().
    static std::uint64_t Classify(Component& component, std::uint32_t firstRole, std::uint32_t endRole,
                                  std::array<void*, MaxRoles>& targets);

private:
    static std::uint32_t Define(Cast cast);
    static std::atomic<std::uint32_t> count_;
};

} // namespace Engine
