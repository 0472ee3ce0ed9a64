#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine
{

// A set of layers (bit n for layer n), the one mask type of cameras, raycasts and brushes, plus
// the table of named layers (32 slots). "Default" is layer 0; the game registers its own names
// ("Touchable", ...) at start-up.
class LayerMask
{
public:
    static constexpr int MaxLayers = 32;

    // No layer.
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}
    static constexpr LayerMask Everything() { return LayerMask(0xffffffffu); }
    // Just this layer; none for an out-of-range one.
    static constexpr LayerMask Of(int layer)
    {
        return layer < 0 || layer >= MaxLayers ? LayerMask() : LayerMask(1u << static_cast<unsigned>(layer));
    }
    // The mask of the named layers; an unknown name is logged as an error and adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static LayerMask GetMask(const Names&... names)
    {
        return GetMask({std::string_view(names)...});
    }

    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool Contains(int layer) const { return (bits_ & Of(layer).bits_) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(bits_ & other.bits_); }
    constexpr LayerMask operator~() const { return LayerMask(~bits_); }
    constexpr bool operator==(const LayerMask&) const = default;

    // -1 when no layer has this name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names the first free layer (or returns the layer that already has the name); -1 and an
    // error when all slots are taken.
    static int RegisterLayer(const std::string& name);
    // Names a given layer; throws when the slot holds another name or is out of range.
    static void RegisterLayer(const std::string& name, int layer);

private:
    std::uint32_t bits_ = 0;
};

} // namespace Engine
