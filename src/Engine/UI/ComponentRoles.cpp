/*
 * Works out by dynamic_cast which UI roles a component has and caches the answer under the
 * component's slot. Of checks that the component is live, looks up the slot's entry and runs
 * Classify only when that entry belongs to another component. Entries are overwritten when a slot
 * is reused but not erased, so a cached pointer counts only after generation and address match.
 */
#include "Engine/UI/ComponentRoles.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutController.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/ILayoutSelfController.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/MeshModifier.h"

#include <cstdint>
#include <unordered_map>

namespace Engine::UI
{
namespace
{
struct Entry
{
    std::uint32_t generation = 0;
    const Component* component = nullptr;
    ComponentRoles roles;
};

std::unordered_map<std::uint32_t, Entry>& Cache()
{
    static std::unordered_map<std::uint32_t, Entry> cache;
    return cache;
}

ComponentRoles Classify(const Component& component)
{
    auto* c = const_cast<Component*>(&component);
    ComponentRoles roles;
    roles.graphic = dynamic_cast<Graphic*>(c);
    roles.mask = dynamic_cast<Mask*>(c);
    roles.canvas = dynamic_cast<Canvas*>(c);
    roles.layoutController = dynamic_cast<ILayoutController*>(c);
    roles.layoutSelfController = dynamic_cast<ILayoutSelfController*>(c);
    roles.meshModifier = dynamic_cast<IMeshModifier*>(c);
    roles.layoutElement = dynamic_cast<ILayoutElement*>(c);
    roles.layoutElementComponent = dynamic_cast<LayoutElement*>(c);
    return roles;
}
} // namespace

const ComponentRoles& ComponentRoles::Of(const Component& component)
{
    static const ComponentRoles none;
    if (!component.IsActiveAndEnabled())
        return none;
    // A new entry holds a null component, so it cannot match and gets classified. References into
    // an unordered_map survive rehashing, so the one returned stays valid while other slots are
    // added.
    Entry& entry = Cache()[component.Slot()];
    // A slot is reused by later objects: the generation and address tell them apart.
    if (entry.generation != component.Generation() || entry.component != &component)
        entry = {component.Generation(), &component, Classify(component)};
    return entry.roles;
}

} // namespace Engine::UI
