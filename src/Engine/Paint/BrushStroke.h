#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture2D.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Engine::Paint
{

enum class BlendMode
{
    // Composites the colour over the texel (non-premultiplied "over"); the colour's alpha and
    // the brush weight say how much.
    PaintColor,
    // Lowers the texel's alpha by the brush weight; the colour channels stay.
    EraseAlpha,
    // Moves all four channels toward the colour by the brush weight: at full weight the texel
    // becomes exactly the colour, alpha included.
    Replace,
};

// One application of a brush: a sphere swept from `from` to `to` in world space (equal
// points for a single dab). The weight at a texel is strength times the falloff: 1 up to
// hardness x radius from the swept centre, then a smooth step down to 0 at the radius.
struct BrushStroke
{
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    float radius = 0.1f;
    float hardness = 0.5f;
    float strength = 1.0f;
    Color color = Color::White();
    BlendMode mode = BlendMode::PaintColor;

    // Falloff at distance/radius d in [0, 1).
    static float Falloff(float d, float hardness) { return FalloffAt(d, Math::Clamp01(hardness)); }
    // Falloff with the hardness already clamped to [0, 1]. StrokeKernel computes the same, lane by
    // lane, operation for operation.
    static float FalloffAt(float d, float h)
    {
        const float s = (1.0f - d) / (1.0f - h);
        const float smooth = s * s * (3.0f - 2.0f * s);
        return d <= h ? 1.0f : (d >= 1.0f ? 0.0f : smooth);
    }

    // The stroke's blend inputs with their clamps done once per stroke, not per texel.
    struct BlendInputs
    {
        float strength; // clamped to [0, 1]
        Color color;    // as given (the source of PaintColor)
        Color clamped;  // each channel clamped to [0, 1]
    };
    BlendInputs Inputs() const
    {
        return {
            Math::Clamp01(strength),
            color,
            {Math::Clamp01(color.r), Math::Clamp01(color.g), Math::Clamp01(color.b), Math::Clamp01(color.a)}};
    }

    // The texel after this stroke at the given falloff.
    Color32 Apply(Color32 texel, float falloff) const
    {
        const BlendInputs in = Inputs();
        switch (mode)
        {
        case BlendMode::PaintColor:
            return Blend<BlendMode::PaintColor>(in, texel, falloff);
        case BlendMode::EraseAlpha:
            return Blend<BlendMode::EraseAlpha>(in, texel, falloff);
        case BlendMode::Replace:
            return Blend<BlendMode::Replace>(in, texel, falloff);
        }
        return texel;
    }

    // Apply with the mode fixed at compile time (an empty result keeps the texel). StrokeKernel
    // blends the same way, lane by lane, operation for operation.
    template <BlendMode Mode> static Color32 Blend(const BlendInputs& in, Color32 texel, float falloff)
    {
        const float w = in.strength * falloff;
        if constexpr (Mode == BlendMode::PaintColor)
        {
            const float sa = w * in.clamped.a;
            const float keep = texel.a * (1.0f / 255.0f) * (1.0f - sa);
            const float outA = sa + keep;
            const bool empty = outA <= 0.0f;
            const float scale = 1.0f / outA;
            auto mix = [&](float source, std::uint8_t dest)
            { return empty ? dest : To8((source * 255.0f * sa + dest * keep) * scale); };
            return {mix(in.color.r, texel.r), mix(in.color.g, texel.g), mix(in.color.b, texel.b),
                    empty ? texel.a : To8(outA * 255.0f)};
        }
        else if constexpr (Mode == BlendMode::EraseAlpha)
            return {texel.r, texel.g, texel.b, To8(texel.a * (1.0f - w))};
        else
            return {Toward(texel.r, in.clamped.r, w), Toward(texel.g, in.clamped.g, w),
                    Toward(texel.b, in.clamped.b, w), Toward(texel.a, in.clamped.a, w)};
    }

private:
    // std::clamp's result, by value: the reference it returns keeps loops from vectorising.
    static std::uint8_t To8(float v)
    {
        return static_cast<std::uint8_t>((v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v)) + 0.5f);
    }
    // `to` already clamped to [0, 1].
    static std::uint8_t Toward(std::uint8_t from, float to, float w)
    {
        return To8(from + (to * 255.0f - from) * w);
    }
};

struct StrokeResult
{
    std::size_t touched = 0; // used texels inside the swept sphere
    std::size_t changed = 0; // of those, texels whose value changed
};

} // namespace Engine::Paint
