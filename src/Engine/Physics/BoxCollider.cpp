/*
 * Finds where a ray enters a box by cutting it against the pair of faces on each axis: it hits
 * when the latest entry comes no later than the earliest exit.
 */
#include "Engine/Physics/BoxCollider.h"

#include <cmath>
#include <limits>

namespace Engine
{

std::optional<Collider::LocalHit> BoxCollider::RaycastLocal(Vector3 origin, Vector3 direction,
                                                            float maxDistance) const
{
    const Vector3 half = glm::abs(size) * 0.5f;
    const Vector3 min = center - half;
    const Vector3 max = center + half;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis)
    {
        // A parallel ray never crosses these faces and would divide by zero; it only has to start
        // between them.
        if (direction[axis] == 0.0f)
        {
            if (origin[axis] < min[axis] || origin[axis] > max[axis])
                return std::nullopt;
            continue;
        }
        float t0 = (min[axis] - origin[axis]) / direction[axis];
        float t1 = (max[axis] - origin[axis]) / direction[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        if (t0 > enter)
        {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
    }
    // enter < 0: the ray starts inside (or the box is behind it).
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance)
        return std::nullopt;
    LocalHit hit;
    hit.distance = enter;
    // The face entered last is the one hit, and its normal points against the ray.
    hit.normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return hit;
}

} // namespace Engine
