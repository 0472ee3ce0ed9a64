#pragma once

#include "Engine/Core/Math.h"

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
    void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
};

} // namespace Engine
