#include "Engine/Core/RoleSlots.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Engine
{

void RoleSlots::Classify(Component& component, std::uint32_t firstRole, std::uint32_t endRole)
{
    std::array<void*, ComponentRole::MaxRoles> targets;
    for (std::uint64_t roles = ComponentRole::Classify(component, firstRole, endRole, targets); roles != 0;
         roles &= roles - 1)
    {
        const auto role = static_cast<std::uint32_t>(std::countr_zero(roles));
        slots_.push_back({role, &component, targets[role]});
        mask_ |= std::uint64_t{1} << role;
    }
}

void RoleSlots::CatchUp(const Components& components)
{
    // New roles go after the old ones' slots; within a role the order is still the components'.
    const std::uint32_t count = ComponentRole::Count();
    for (const auto& component : components)
        Classify(*component, classified_, count);
    classified_ = count;
}

void RoleSlots::Added(Component& component)
{
    // Before the first question nothing is kept; the catch-up will see the component.
    Classify(component, 0, classified_);
}

void RoleSlots::Removed(const Component& component)
{
    std::erase_if(slots_, [&component](const Slot& slot) { return slot.component == &component; });
    mask_ = 0;
    for (const Slot& slot : slots_)
        mask_ |= std::uint64_t{1} << slot.role;
}

void RoleSlots::Clear()
{
    slots_.clear();
    mask_ = 0;
    classified_ = 0;
}

} // namespace Engine
