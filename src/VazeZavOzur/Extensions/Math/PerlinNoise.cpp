/*
 * Computes gradient noise: Sample finds the lattice cell around the point, picks a gradient for
 * each of its four corners through the permutation table, and blends their contributions with
 * faded weights. The table is built once, on the first call, from fixed constants, so equal
 * coordinates give equal values in each run. The pattern repeats every 256 units on both axes.
 */
#include "VazeZavOzur/Extensions/Math/PerlinNoise.h"

#include "Engine/Core/Math.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace VazeZavOzur::Extensions::Math
{

namespace
{
// A fixed permutation of 0..255 (from a seeded shuffle), repeated once so lookups need no wrap.
const std::array<std::uint8_t, 512>& Permutation()
{
    static const std::array<std::uint8_t, 512> table = []
    {
        std::array<std::uint8_t, 512> p{};
        for (int i = 0; i < 256; ++i)
            p[i] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x9E3779B9u;
        for (int i = 255; i > 0; --i)
        {
            state = state * 1664525u + 1013904223u;
            const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
            std::swap(p[i], p[j]);
        }
        for (int i = 0; i < 256; ++i)
            p[256 + i] = p[i];
        return p;
    }();
    return table;
}

float Fade(float t)
{
    // Rises from 0 to 1 with zero slope at both ends, so neighbouring cells join without creases;
    // 0.5 stays 0.5.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Gradient(int hash, float x, float y)
{
    switch (hash & 7)
    {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}
} // namespace

float PerlinNoise::Sample(float x, float y)
{
    const auto& p = Permutation();
    // Rounding down, not towards zero, keeps dx and dy in 0..1 for negative input: x = -0.25 gives
    // fx = -1, dx = 0.75 and, after the mask, xi = 255.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int xi = static_cast<int>(static_cast<std::int64_t>(fx) & 255);
    const int yi = static_cast<int>(static_cast<std::int64_t>(fy) & 255);
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    // The largest index used below is 255 + 255 + 1 = 511, the table's last entry.
    const int a = p[xi] + yi;
    const int b = p[xi + 1] + yi;
    const float bottom = Engine::Math::Lerp(Gradient(p[a], dx, dy), Gradient(p[b], dx - 1.0f, dy), u);
    const float top =
        Engine::Math::Lerp(Gradient(p[a + 1], dx, dy - 1.0f), Gradient(p[b + 1], dx - 1.0f, dy - 1.0f), u);
    // The raw value lies within about [-1, 1].
    return Engine::Math::Clamp01(0.5f + 0.5f * Engine::Math::Lerp(bottom, top, v));
}

} // namespace VazeZavOzur::Extensions::Math
