#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine
{

// Axis-aligned box.
struct Bounds
{
    Vector3 center{0.0f};
    Vector3 size{0.0f};

    Vector3 Min() const { return center - size * 0.5f; }
    Vector3 Max() const { return center + size * 0.5f; }
    Vector3 Extents() const { return size * 0.5f; }

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }
    // The corners of the smallest box holding every point (the first point for both when there
    // is one point); false, leaving them alone, when there are none.
    static bool MinMax(const std::vector<Vector3>& points, Vector3& min, Vector3& max)
    {
        if (points.empty())
            return false;
        min = points.front();
        max = points.front();
        for (const Vector3& p : points)
        {
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
        return true;
    }
    // The smallest box holding every point; empty (zero size at the origin) for no points.
    static Bounds Of(const std::vector<Vector3>& points)
    {
        Vector3 min{0.0f};
        Vector3 max{0.0f};
        return MinMax(points, min, max) ? FromMinMax(min, max) : Bounds{};
    }
    void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
};

} // namespace Engine
