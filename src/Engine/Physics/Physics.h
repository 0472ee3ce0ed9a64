#pragma once

#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ray.h"
#include "Engine/Physics/RaycastHit.h"

#include <limits>
#include <optional>
#include <vector>

namespace Engine
{

// Queries against the colliders that are enabled on active objects.
class Physics
{
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance on a collider whose object's layer is in the mask.
    // The direction need not be unit; a zero direction or a non-finite origin is an error and
    // hits nothing.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             LayerMask layerMask = LayerMask::Everything());
    // One hit per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              LayerMask layerMask = LayerMask::Everything());

    // The acceleration particles (and anything else that falls) use; (0, -9.81, 0) by default.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
};

} // namespace Engine
