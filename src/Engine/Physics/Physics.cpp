/*
 * Casts rays at the active colliders in two stages: a cheap test against the world box, then the
 * collider's own Raycast. Both queries normalise the direction first, so the ray parameter is a
 * world distance and hits on different colliders can be compared. Raycast narrows its limit as
 * hits come in, while RaycastAll keeps the full range and sorts at the end. Gravity is a separate
 * setting shared by the whole process.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
Vector3& GravitySetting()
{
    static Vector3 gravity(0.0f, -9.81f, 0.0f);
    return gravity;
}

// The ray with a unit direction, or nothing (logged) when it has none or no finite origin.
std::optional<Ray> Normalized(const Ray& ray, float maxDistance)
{
    if (!std::isfinite(ray.origin.x) || !std::isfinite(ray.origin.y) || !std::isfinite(ray.origin.z))
    {
        // A NaN origin would otherwise pass every comparison and report a hit at NaN.
        Log::Error("Physics: raycast from a non-finite origin");
        return std::nullopt;
    }
    const float length = glm::length(ray.direction);
    // Written as a negation so that a NaN length fails too, since comparing with NaN yields false.
    if (!(length > 1e-12f) || !std::isfinite(length))
    {
        Log::Error("Physics: raycast with a zero or non-finite direction");
        return std::nullopt;
    }
    // A negative or NaN range gives no hit and no log entry; infinity passes.
    if (!(maxDistance >= 0.0f))
        return std::nullopt;
    return Ray{ray.origin, ray.direction / length};
}

// Whether the ray passes through the box within [0, limit].
bool Crosses(const Bounds& box, const Ray& ray, float limit)
{
    float enter = 0.0f;
    float exit = limit;
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    for (int axis = 0; axis < 3; ++axis)
    {
        const float d = ray.direction[axis];
        // A ray parallel to this pair of faces never crosses them, so it only has to start between
        // them. Dividing instead could give 0 / 0 for an origin exactly on a face.
        if (d == 0.0f)
        {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis])
                return false;
            continue;
        }
        float t0 = (min[axis] - ray.origin[axis]) / d;
        float t1 = (max[axis] - ray.origin[axis]) / d;
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        // The ray is in the box only where the three axis intervals overlap: x from 2 to 4 with y
        // from 3 to 6 leaves 3 to 4, but y from 5 to 6 gives enter 5 and exit 4, a miss.
        if (enter > exit)
            return false;
    }
    return true;
}

// The colliders on the mask's layers whose world box the ray crosses within limit.
template <class F> void ForEachCandidate(const Ray& ray, LayerMask layerMask, const float& limit, F&& visit)
{
    // The limit comes by reference, so a visitor that lowers the caller's variable tightens the
    // box test for the colliders still to come.
    for (const Collider* collider : Collider::Active())
        if (layerMask.Contains(collider->GetSceneObject().Layer()) &&
            Crosses(collider->WorldBounds(), ray, limit))
            visit(*collider);
}
} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask)
{
    const std::optional<Ray> unit = Normalized(ray, maxDistance);
    if (!unit)
        return std::nullopt;
    std::optional<RaycastHit> best;
    float limit = maxDistance;
    // The limit shrinks with each hit, so later colliders farther away are skipped cheaply.
    ForEachCandidate(*unit, layerMask, limit,
                     [&](const Collider& collider)
                     {
                         // The first hit is taken even when it lies exactly at the limit; after
                         // that only a strictly nearer one replaces it, so on a tie the collider
                         // visited first stays.
                         if (std::optional<RaycastHit> hit = collider.Raycast(*unit, limit);
                             hit && (!best || hit->distance < limit))
                         {
                             best = hit;
                             limit = hit->distance;
                         }
                     });
    return best;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask)
{
    std::vector<RaycastHit> hits;
    const std::optional<Ray> unit = Normalized(ray, maxDistance);
    if (!unit)
        return hits;
    ForEachCandidate(*unit, layerMask, maxDistance,
                     [&](const Collider& collider)
                     {
                         if (std::optional<RaycastHit> hit = collider.Raycast(*unit, maxDistance))
                             hits.push_back(*hit);
                     });
    // Stable, so hits at equal distance keep the order in which the colliders were visited.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

Vector3 Physics::Gravity()
{
    return GravitySetting();
}

void Physics::SetGravity(Vector3 gravity)
{
    GravitySetting() = gravity;
}

} // namespace Engine
