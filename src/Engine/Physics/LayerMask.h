#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine
{

// The table of named layers (32 slots). "Default" is layer 0; the game registers its own
// names ("Touchable", ...) at start-up. A layer mask has bit n set for layer n.
class LayerMask
{
public:
    static constexpr int MaxLayers = 32;

    // -1 when no layer has this name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name is logged as an error and adds nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int GetMask(const Names&... names)
    {
        return GetMask({std::string_view(names)...});
    }
    static int MaskOf(int layer);

    // Names the first free layer (or returns the layer that already has the name); -1 and an
    // error when all slots are taken.
    static int RegisterLayer(const std::string& name);
    // Names a given layer; throws when the slot holds another name or is out of range.
    static void RegisterLayer(const std::string& name, int layer);
};

} // namespace Engine
