/*
 * Declares a box whose centre and size can be edited freely; both queries take the absolute size,
 * so a negative one gives the same box.
 */
#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine
{

// A box in its object's space.
class BoxCollider : public Collider
{
public:
    BoxCollider() = default;
    BoxCollider(Vector3 centre, Vector3 extent) : center(centre), size(extent) {}

    Vector3 center{0.0f};
    Vector3 size{1.0f};

protected:
    std::optional<LocalHit> RaycastLocal(Vector3 origin, Vector3 direction, float maxDistance) const override;
    Bounds LocalBounds() const override { return {center, glm::abs(size)}; }
};

} // namespace Engine
