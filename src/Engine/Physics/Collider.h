#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ray.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Render/Bounds.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Engine
{

// A shape that raycasts can hit, in its object's space: the object's world transform
// (rotation and any scale, non-uniform and mirrored included) applies to it. Only colliders
// that are enabled on active objects take part in queries.
class Collider : public Component
{
public:
    ~Collider() override;

    // The nearest hit of a world ray (unit direction) on this collider within maxDistance,
    // whatever its layer. A ray starting inside a box or sphere does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    // World-space box around the collider.
    Bounds WorldBounds() const;

    // The colliders currently taking part in queries.
    static const std::vector<Collider*>& Active();

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;

    struct LocalHit
    {
        float distance = 0.0f; // along the world ray
        Vector3 normal{0.0f};  // local space, any length
        int triangleIndex = -1;
        Vector3 barycentric{0.0f};
        Vector2 textureCoord{0.0f};
    };

    // `direction` is the world ray's unit direction taken into local space (so not unit): a
    // local point origin + t * direction is the world point at distance t.
    virtual std::optional<LocalHit> RaycastLocal(Vector3 origin, Vector3 direction,
                                                 float maxDistance) const = 0;
    virtual Bounds LocalBounds() const = 0;

private:
    void Unregister();

    std::size_t activeIndex_ = 0;
    bool registered_ = false;
};

} // namespace Engine
