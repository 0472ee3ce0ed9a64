#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentRole.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{

// An object's components by role, in component order within each role. Filled on the first
// question about the object, then kept current as components are added and removed; a role
// defined later is caught up on the next question. The mask tells at once that the object has
// no component of a role, which is the answer for most objects and most roles.
class RoleSlots
{
public:
    using Components = std::vector<std::unique_ptr<Component>>;

    // Calls visit(target, component) for each component that is role `id` (target: the
    // component as that role), in component order, while it returns true. A visit may add or
    // destroy components of the object: the walk goes by index over a copy of each slot.
    template <class Visit> void ForEach(std::uint32_t id, const Components& components, Visit&& visit)
    {
        if (classified_ < ComponentRole::Count())
            CatchUp(components);
        if (!(mask_ & (std::uint64_t{1} << id)))
            return;
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (const Slot slot = slots_[i]; slot.role == id && !visit(slot.target, *slot.component))
                return;
    }

    // A component appended to the object's list.
    void Added(Component& component);
    // A component about to leave the object's list.
    void Removed(const Component& component);
    void Clear();

private:
    struct Slot
    {
        std::uint32_t role;
        Component* component;
        void* target;
    };

    void Classify(Component& component, std::uint32_t firstRole, std::uint32_t endRole);
    void CatchUp(const Components& components);

    std::vector<Slot> slots_;
    std::uint64_t mask_ = 0;
    std::uint32_t classified_ = 0; // roles [0, classified_) are in the slots
};

} // namespace Engine
