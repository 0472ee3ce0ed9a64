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
    // The axis-aligned box around this box carried by `matrix` (an affine transform: scale,
    // rotation, translation), which holds every point of the carried box.
    Bounds Transformed(const Matrix4x4& matrix) const
    {
        const Vector3 e = Extents();
        const Vector3 reach = glm::abs(Vector3(matrix[0])) * e.x + glm::abs(Vector3(matrix[1])) * e.y +
                              glm::abs(Vector3(matrix[2])) * e.z;
        return {Vector3(matrix * Vector4(center, 1.0f)), reach * 2.0f};
    }
    void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
};

} // namespace Engine
