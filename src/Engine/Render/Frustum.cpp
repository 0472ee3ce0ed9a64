#include "Engine/Render/Frustum.h"

#include <cmath>

namespace Engine
{

Frustum::Frustum(const Matrix4x4& m)
{
    // -w <= x, y, z <= w in clip space; glm is column-major, so row i is (m[0][i] .. m[3][i]).
    const auto row = [&m](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vector4 w = row(3);
    const auto plane = [](Vector4 p) { return Plane{Vector3(p), p.w, glm::abs(Vector3(p)), std::abs(p.w)}; };
    for (int axis = 0; axis < 3; ++axis)
    {
        planes_[static_cast<std::size_t>(2 * axis)] = plane(w + row(axis));
        planes_[static_cast<std::size_t>(2 * axis + 1)] = plane(w - row(axis));
    }
}

} // namespace Engine
