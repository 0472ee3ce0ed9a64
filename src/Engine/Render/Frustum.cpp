#include "Engine/Render/Frustum.h"

#include <cmath>

namespace Engine
{

Frustum::Frustum(const Matrix4x4& m)
{
    // -w <= x, y, z <= w in clip space; glm is column-major, so row i is (m[0][i] .. m[3][i]).
    const auto row = [&m](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vector4 w = row(3);
    for (int axis = 0; axis < 3; ++axis)
    {
        planes_[static_cast<std::size_t>(2 * axis)] = w + row(axis);
        planes_[static_cast<std::size_t>(2 * axis + 1)] = w - row(axis);
    }
}

bool Frustum::Intersects(const Bounds& box) const
{
    const Vector3 extents = box.Extents();
    for (const Vector4& plane : planes_)
    {
        const Vector3 normal(plane);
        // The box's corner furthest along the plane's normal.
        const float reach = glm::dot(glm::abs(normal), extents);
        const float along = glm::dot(normal, box.center) + plane.w;
        // Rounding must not drop a box touching the plane: the slack scales with the terms.
        const float slack =
            1e-5f * (glm::dot(glm::abs(normal), glm::abs(box.center)) + std::abs(plane.w) + reach);
        if (along + reach < -slack)
            return false;
    }
    return true;
}

} // namespace Engine
