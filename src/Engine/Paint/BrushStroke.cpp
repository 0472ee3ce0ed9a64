/*
 * Computes what a brush does to one texel: Falloff turns a relative distance into a weight, and
 * Apply scales it by the strength and blends according to the mode.
 */
#include "Engine/Paint/BrushStroke.h"

#include <algorithm>

namespace Engine::Paint
{
namespace
{
// Adding a half before truncating rounds to nearest: 127.6 becomes 128.
std::uint8_t To8(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
std::uint8_t Toward(std::uint8_t from, float to, float w) { return To8(from + (to - from) * w); }
} // namespace

float BrushStroke::Falloff(float d, float hardness)
{
    const float h = Math::Clamp01(hardness);
    if (d <= h)
        return 1.0f;
    if (d >= 1.0f)
        return 0.0f;
    // The two returns above leave h < d < 1, so the divisor is never zero. With hardness 0.5 and d
    // 0.75, s is 0.5 and so is the weight.
    const float s = (1.0f - d) / (1.0f - h);
    return s * s * (3.0f - 2.0f * s);
}

Color32 BrushStroke::Apply(Color32 texel, float falloff) const
{
    const float w = Math::Clamp01(strength) * falloff;
    switch (mode)
    {
    case BlendMode::PaintColor: {
        const float sa = w * Math::Clamp01(color.a);
        const float da = texel.a / 255.0f;
        const float keep = da * (1.0f - sa);
        const float outA = sa + keep;
        // Both the source and the texel are fully transparent here; returning avoids dividing by
        // zero in mix.
        if (outA <= 0.0f)
            return texel;
        auto mix = [&](float source, std::uint8_t dest) { return To8((source * 255.0f * sa + dest * keep) / outA); };
        return {mix(color.r, texel.r), mix(color.g, texel.g), mix(color.b, texel.b), To8(outA * 255.0f)};
    }
    case BlendMode::EraseAlpha:
        return {texel.r, texel.g, texel.b, To8(texel.a * (1.0f - w))};
    case BlendMode::Replace:
        return {Toward(texel.r, Math::Clamp01(color.r) * 255.0f, w), Toward(texel.g, Math::Clamp01(color.g) * 255.0f, w),
                Toward(texel.b, Math::Clamp01(color.b) * 255.0f, w), Toward(texel.a, Math::Clamp01(color.a) * 255.0f, w)};
    }
    return texel;
}

} // namespace Engine::Paint
