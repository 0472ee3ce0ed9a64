#pragma once

#include "Engine/Physics/Collider.h"

#include <cmath>

namespace Engine
{

// A sphere in its object's space; a non-uniform scale makes it an ellipsoid, like a sphere
// mesh drawn with that scale.
class SphereCollider : public Collider
{
public:
    SphereCollider() = default;
    SphereCollider(Vector3 centre, float sphereRadius) : center(centre), radius(sphereRadius) {}

    Vector3 center{0.0f};
    float radius = 0.5f;

protected:
    std::optional<LocalHit> RaycastLocal(Vector3 origin, Vector3 direction, float maxDistance) const override;
    Bounds LocalBounds() const override { return {center, Vector3(2.0f * std::abs(radius))}; }
};

} // namespace Engine
