#pragma once

#include "Engine/Core/Math.h"

#include <cmath>
#include <random>
#include <vector>

// Random inputs for the triangulator and the hull: the benchmarks time them and the property tests check
// the library against the reference transcriptions on them.
namespace GeometryTestClouds
{

// A star-shaped outline with random radii, clockwise in the XY plane (angles decrease).
inline std::vector<Engine::Vector3> ClockwiseStar(int count, unsigned seed, float innerRadius = 0.3f)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> radius(innerRadius, 1.0f);
    std::uniform_real_distribution<float> jitter(-0.4f, 0.4f);
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < count; ++i)
    {
        const float angle =
            -(static_cast<float>(i) + 0.5f + jitter(random)) * 2.0f * Engine::Math::Pi / count;
        const float r = radius(random);
        points.emplace_back(r * std::cos(angle), r * std::sin(angle), 0.0f);
    }
    return points;
}

inline std::vector<Engine::Vector3> CubeCloud(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < count; ++i)
    {
        const float x = coordinate(random);
        const float y = coordinate(random);
        points.emplace_back(x, y, coordinate(random));
    }
    return points;
}

} // namespace GeometryTestClouds
