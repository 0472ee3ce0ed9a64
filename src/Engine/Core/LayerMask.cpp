/*
 * Keeps the process-wide table that maps layer numbers to names and builds masks from those names.
 * An empty string marks an unnamed slot, and the lookups and both registration overloads work on
 * the same table, so names must be registered before GetMask can resolve them.
 */
#include "Engine/Core/LayerMask.h"

#include "Engine/Core/Log.h"

#include <array>
#include <stdexcept>

namespace Engine
{
namespace
{
std::array<std::string, LayerMask::MaxLayers>& Names()
{
    static std::array<std::string, LayerMask::MaxLayers> names{"Default"};
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    // Free slots hold empty strings, so without this check an empty name would match the first
    // free slot.
    if (name.empty())
        return -1;
    const auto& names = Names();
    for (int i = 0; i < MaxLayers; ++i)
        if (names[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= MaxLayers)
        return {};
    return Names()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (std::string_view name : names)
    {
        const int layer = NameToLayer(name);
        if (layer < 0)
        {
            Log::Error("LayerMask: no layer named '" + std::string(name) + "'");
            continue;
        }
        // Names on layers 0 and 5 give bits 1 and 32, so the mask is 33; repeating a name changes
        // nothing.
        mask = mask | Of(layer);
    }
    return mask;
}

int LayerMask::RegisterLayer(const std::string& name)
{
    if (const int existing = NameToLayer(name); existing >= 0)
        return existing;
    auto& names = Names();
    // Starts at 1 because slot 0 is "Default" from the outset.
    for (int i = 1; i < MaxLayers; ++i)
    {
        if (names[static_cast<std::size_t>(i)].empty())
        {
            names[static_cast<std::size_t>(i)] = name;
            return i;
        }
    }
    Log::Error("LayerMask: all " + std::to_string(MaxLayers) + " layers are named; '" + name +
               "' not registered");
    return -1;
}

void LayerMask::RegisterLayer(const std::string& name, int layer)
{
    if (name.empty())
        throw std::invalid_argument("LayerMask: a layer name must not be empty");
    if (layer < 0 || layer >= MaxLayers)
        throw std::out_of_range("LayerMask: layer " + std::to_string(layer) + " out of range for '" + name +
                                "'");
    std::string& slot = Names()[static_cast<std::size_t>(layer)];
    // Naming a layer again with the name it already has is allowed and changes nothing.
    if (!slot.empty() && slot != name)
        throw std::invalid_argument("LayerMask: layer " + std::to_string(layer) + " is already '" + slot +
                                    "', cannot name it '" + name + "'");
    // Keeps each name on one layer, since NameToLayer returns only the first match. All checks
    // come before the assignment, so a throw leaves the table unchanged.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer)
        throw std::invalid_argument("LayerMask: '" + name + "' is already layer " + std::to_string(existing));
    slot = name;
}

} // namespace Engine
