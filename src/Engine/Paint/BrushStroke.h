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
    static float Falloff(float d, float hardness)
    {
        const float h = Math::Clamp01(hardness);
        if (d <= h)
            return 1.0f;
        if (d >= 1.0f)
            return 0.0f;
        const float s = (1.0f - d) / (1.0f - h);
        return s * s * (3.0f - 2.0f * s);
    }

    // The texel after this stroke at the given falloff. Inline: brushes call it per texel.
    Color32 Apply(Color32 texel, float falloff) const
    {
        const float w = Math::Clamp01(strength) * falloff;
        switch (mode)
        {
        case BlendMode::PaintColor:
        {
            const float sa = w * Math::Clamp01(color.a);
            const float keep = texel.a * (1.0f / 255.0f) * (1.0f - sa);
            const float outA = sa + keep;
            if (outA <= 0.0f)
                return texel;
            const float scale = 1.0f / outA;
            auto mix = [&](float source, std::uint8_t dest)
            { return To8((source * 255.0f * sa + dest * keep) * scale); };
            return {mix(color.r, texel.r), mix(color.g, texel.g), mix(color.b, texel.b), To8(outA * 255.0f)};
        }
        case BlendMode::EraseAlpha:
            return {texel.r, texel.g, texel.b, To8(texel.a * (1.0f - w))};
        case BlendMode::Replace:
            return {Toward(texel.r, color.r, w), Toward(texel.g, color.g, w), Toward(texel.b, color.b, w),
                    Toward(texel.a, color.a, w)};
        }
        return texel;
    }

private:
    static std::uint8_t To8(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
    static std::uint8_t Toward(std::uint8_t from, float to, float w)
    {
        return To8(from + (Math::Clamp01(to) * 255.0f - from) * w);
    }
};

struct StrokeResult
{
    std::size_t touched = 0; // used texels inside the swept sphere
    std::size_t changed = 0; // of those, texels whose value changed
};

} // namespace Engine::Paint
