#pragma once

#include "Engine/Core/Math.h"

#include <algorithm>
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

// A convex outline: points on a circle at jittered angles, clockwise.
inline std::vector<Engine::Vector3> ClockwiseConvex(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < count; ++i)
    {
        const float angle = -(static_cast<float>(i) + jitter(random)) * 2.0f * Engine::Math::Pi / count;
        points.emplace_back(std::cos(angle), std::sin(angle), 0.0f);
    }
    return points;
}

// A shoe sole's outline, clockwise: one unit long along x, a wider forefoot than heel and an arch that
// curves in on one side; its points are spaced evenly in the curve's parameter, so denser at the ends.
inline std::vector<Engine::Vector3> ClockwiseSole(int count, float z = 0.0f)
{
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < count; ++i)
    {
        const float t = -static_cast<float>(i) * 2.0f * Engine::Math::Pi / count;
        const float x = 0.5f * std::cos(t);
        float width = 0.17f + 0.05f * x;
        if (std::sin(t) > 0.0f)
            width -= 0.09f * std::exp(-((x + 0.05f) / 0.15f) * ((x + 0.05f) / 0.15f));
        points.emplace_back(x, width * std::sin(t), z);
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

// Points on a sphere's surface: what a mesh of a round shape gives.
inline std::vector<Engine::Vector3> SphereSurface(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<float> coordinate(0.0f, 1.0f);
    std::vector<Engine::Vector3> points;
    while (static_cast<int>(points.size()) < count)
    {
        const float x = coordinate(random);
        const float y = coordinate(random);
        const Engine::Vector3 v(x, y, coordinate(random));
        if (glm::length(v) > 1e-3f)
            points.push_back(glm::normalize(v));
    }
    return points;
}

// Ten lofted elliptic rings whose radii vary unevenly from ring to ring, like a shoe's upper.
inline std::vector<Engine::Vector3> LoftedRings(int count)
{
    const int rings = 10;
    const int perRing = std::max(3, count / rings);
    std::vector<Engine::Vector3> points;
    for (int k = 0; k < rings; ++k)
    {
        const float a = 0.5f * (1.0f + 0.2f * std::sin(0.7f * k));
        const float b = 0.3f * (1.0f + 0.1f * std::cos(0.5f * k));
        for (int i = 0; i < perRing; ++i)
        {
            const float t = static_cast<float>(i) * 2.0f * Engine::Math::Pi / perRing;
            points.emplace_back(a * std::cos(t), b * std::sin(t), 0.1f * k);
        }
    }
    return points;
}

// A sole's outline at two heights: flat top and bottom faces joined by upright walls.
inline std::vector<Engine::Vector3> ExtrudedSole(int count)
{
    auto points = ClockwiseSole(count / 2, 0.0f);
    const auto top = ClockwiseSole(count - count / 2, 0.1f);
    points.insert(points.end(), top.begin(), top.end());
    return points;
}

} // namespace GeometryTestClouds
