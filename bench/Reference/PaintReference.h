/*
 * Sweeps a round brush along a segment and blends it into the caller's pixels in place. Paint
 * takes the segment into object space to pick nearby grid entries, then measures each one's
 * distance in world scale, turns it into a falloff and has Apply compute the new colour. Entries
 * are handled one after another, so two that share a pixel blend twice, the later reading what the
 * earlier wrote.
 */
#pragma once

// The stroke loop as first written: one callback per grid entry, the blend switching on the mode
// per texel. Kept as the oracle for the staged loop in PaintableTexture (same pixels, counts,
// dirty rectangle and counter deltas) and as the yardstick it is timed against.

#include "Engine/Paint/BrushStroke.h"
#include "Engine/Paint/TexelSurface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_access.hpp>
#include <vector>

namespace PaintReference
{

using Engine::Color32;
using Engine::Vector3;
using Engine::Paint::BlendMode;
using Engine::Paint::BrushStroke;

inline std::uint8_t To8(float v)
{
    // Clamping first keeps the cast in range; the added half rounds to nearest, and 255.5 still
    // truncates to 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

inline std::uint8_t Toward(std::uint8_t from, float to, float w)
{
    // `from` runs from 0 to 255 but `to` from 0 to 1: from 100 towards 1 at weight 0.2 gives 100 +
    // 155 * 0.2 = 131.
    return To8(from + (Engine::Math::Clamp01(to) * 255.0f - from) * w);
}

inline Color32 Apply(const BrushStroke& s, Color32 texel, float falloff)
{
    const float w = Engine::Math::Clamp01(s.strength) * falloff;
    switch (s.mode)
    {
    case BlendMode::PaintColor:
    {
        const float sa = w * Engine::Math::Clamp01(s.color.a);
        // Colours are weighted by coverage and divided by the sum: a texel of alpha 51 under sa
        // 0.5 keeps 0.1, outA is 0.6, and the brush makes up five sixths of the colour.
        const float keep = texel.a * (1.0f / 255.0f) * (1.0f - sa);
        const float outA = sa + keep;
        // Nothing covers the texel, and the division below would be by zero.
        if (outA <= 0.0f)
            return texel;
        const float scale = 1.0f / outA;
        auto mix = [&](float source, std::uint8_t dest)
        { return To8((source * 255.0f * sa + dest * keep) * scale); };
        return {mix(s.color.r, texel.r), mix(s.color.g, texel.g), mix(s.color.b, texel.b),
                To8(outA * 255.0f)};
    }
    case BlendMode::EraseAlpha:
        return {texel.r, texel.g, texel.b, To8(texel.a * (1.0f - w))};
    case BlendMode::Replace:
        return {Toward(texel.r, s.color.r, w), Toward(texel.g, s.color.g, w), Toward(texel.b, s.color.b, w),
                Toward(texel.a, s.color.a, w)};
    }
    return texel;
}

struct Outcome
{
    std::size_t touched = 0;
    std::size_t changed = 0;
    // x1 below x0 means nothing changed; x0 and y0 are then 0 after Paint's early return, but
    // width and height after a full pass.
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // changed texels' box, inclusive
    std::array<long long, 4> solidDelta{}; // per channel, for a counter at `level`
};

// The stroke (already checked finite, radius positive) on an object placed by `world`.
inline Outcome Paint(const Engine::Paint::TexelSurface& surface, std::vector<Color32>& pixels, int width,
                     int height, const Engine::Matrix4x4& world, const BrushStroke& stroke, unsigned level)
{
    Outcome out;
    const glm::mat3 linear(world);
    const Vector3 translation(world[3]);
    // The negated test also turns away a NaN determinant, not just a matrix too flat to invert.
    if (!(std::abs(glm::determinant(linear)) > 1e-12f))
        return out;
    const glm::mat3 inverse = glm::inverse(linear);
    const Vector3 a = inverse * (stroke.from - translation);
    const Vector3 b = inverse * (stroke.to - translation);
    // The world sphere is an ellipsoid in object space, reaching radius times the inverse's row
    // length along each axis: with x scaled by 2, a radius of 1 reaches 0.5.
    const Vector3 halfExtent =
        stroke.radius * Vector3(glm::length(glm::row(inverse, 0)), glm::length(glm::row(inverse, 1)),
                                glm::length(glm::row(inverse, 2)));
    const Vector3 boxMin = glm::min(a, b) - halfExtent;
    const Vector3 boxMax = glm::max(a, b) + halfExtent;

    const Vector3 sweep = stroke.to - stroke.from;
    const float sweep2 = glm::dot(sweep, sweep);
    // A stroke without length gets 0, which pins t to 0, so distances are taken from its start
    // point.
    const float invSweep2 = sweep2 > 0.0f ? 1.0f / sweep2 : 0.0f;
    const Vector3 offset = translation - stroke.from;
    const float radius2 = stroke.radius * stroke.radius;
    const float invRadius = 1.0f / stroke.radius;
    const float hardRadius = Engine::Math::Clamp01(stroke.hardness) * stroke.radius;
    const float hardRadius2 = hardRadius * hardRadius;

    const auto& positions = surface.Positions();
    const auto& pixelIndices = surface.PixelIndices();
    const double invWidth = 1.0 / width;
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    auto solid = [level](Color32 c) {
        return std::array<long long, 4>{c.r >= level, c.g >= level, c.b >= level, c.a >= level};
    };
    surface.ForEachNear(boxMin, boxMax,
                        [&](std::size_t i)
                        {
                            const Vector3 q = linear * positions[i] + offset;
                            const float t = std::clamp(glm::dot(q, sweep) * invSweep2, 0.0f, 1.0f);
                            const Vector3 r = q - sweep * t;
                            const float d2 = glm::dot(r, r);
                            if (d2 >= radius2)
                                return;
                            ++out.touched;
                            const float falloff =
                                d2 <= hardRadius2
                                    ? 1.0f
                                    : BrushStroke::Falloff(std::sqrt(d2) * invRadius, stroke.hardness);
                            const std::uint32_t p = pixelIndices[i];
                            const Color32 before = pixels[p];
                            const Color32 after = Apply(stroke, before, falloff);
                            // A blend that rounds back to the same bytes counts as touched but
                            // must not widen the box or the change count.
                            if (after == before)
                                return;
                            pixels[p] = after;
                            const auto was = solid(before);
                            const auto now = solid(after);
                            for (int c = 0; c < 4; ++c)
                                out.solidDelta[c] += now[c] - was[c];
                            ++out.changed;
                            // The half keeps a row's first pixel from rounding down into the row
                            // before: at width 3, p = 3 gives 3.5 / 3, so row 1, x 0.
                            const int y = static_cast<int>((p + 0.5) * invWidth);
                            const int x = static_cast<int>(p) - y * width;
                            x0 = std::min(x0, x);
                            x1 = std::max(x1, x);
                            y0 = std::min(y0, y);
                            y1 = std::max(y1, y);
                        });
    out.x0 = x0;
    out.y0 = y0;
    out.x1 = x1;
    out.y1 = y1;
    return out;
}

} // namespace PaintReference
