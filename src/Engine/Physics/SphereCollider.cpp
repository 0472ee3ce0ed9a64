/*
 * Solves the quadratic for a ray meeting a sphere in the object's space, and reports only the
 * entry point of a ray that starts outside.
 */
#include "Engine/Physics/SphereCollider.h"

#include <cmath>

namespace Engine
{

std::optional<Collider::LocalHit> SphereCollider::RaycastLocal(Vector3 origin, Vector3 direction,
                                                               float maxDistance) const
{
    const float r = std::abs(radius);
    const Vector3 offset = origin - center;
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - r * r;
    // c < 0: the ray starts inside.
    if (c < 0.0f || a == 0.0f)
        return std::nullopt;
    // From z = -3 along +z with radius 1: a = 1, b = -3, c = 8, the discriminant is 1 and t = 2.
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f)
        return std::nullopt;
    const float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0f || t > maxDistance)
        return std::nullopt;
    LocalHit hit;
    hit.distance = t;
    // Runs from the centre to the hit, so its length is the radius, not one.
    hit.normal = offset + direction * t;
    return hit;
}

} // namespace Engine
