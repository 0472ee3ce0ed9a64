/*
 * Keeps the list of enabled colliders and carries queries between world space and each shape's own
 * space. OnEnable appends a collider to the shared list, and OnDisable or the destructor takes it
 * out. Raycast and WorldBounds do not consult that list; they combine the transform with the
 * shape's virtual methods.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/Transform.h"

#include <cmath>

namespace Engine
{
namespace
{
std::vector<Collider*>& Registry()
{
    static std::vector<Collider*> colliders;
    return colliders;
}
} // namespace

Collider::~Collider()
{
    Unregister();
}

const std::vector<Collider*>& Collider::Active()
{
    return Registry();
}

void Collider::OnEnable()
{
    if (registered_)
        return;
    activeIndex_ = Registry().size();
    Registry().push_back(this);
    registered_ = true;
}

void Collider::OnDisable()
{
    Unregister();
}

void Collider::Unregister()
{
    if (!registered_)
        return;
    auto& colliders = Registry();
    // The last entry fills the gap and takes over its index, so removal is constant-time but
    // changes the order: taking B out of A, B, C, D leaves A, D, C.
    colliders[activeIndex_] = colliders.back();
    colliders[activeIndex_]->activeIndex_ = activeIndex_;
    colliders.pop_back();
    registered_ = false;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const
{
    const Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    const glm::mat3 linear(toWorld);
    // A collider flattened to zero thickness along some axis has no inside to hit.
    if (std::abs(glm::determinant(linear)) < 1e-12f)
        return std::nullopt;
    const Matrix4x4 toLocal = glm::inverse(toWorld);
    const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1.0f));
    // Not normalised, so distances stay in world units: under a uniform scale of 2 it has length
    // 0.5.
    const Vector3 direction = glm::mat3(toLocal) * ray.direction;
    const std::optional<LocalHit> local = RaycastLocal(origin, direction, maxDistance);
    if (!local)
        return std::nullopt;
    RaycastHit hit;
    hit.distance = local->distance;
    hit.point = ray.GetPoint(local->distance);
    // Normals map with the inverse transpose, which keeps them outward under any scale.
    hit.normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * local->normal);
    hit.collider = const_cast<Collider*>(this);
    hit.triangleIndex = local->triangleIndex;
    hit.barycentricCoordinate = local->barycentric;
    hit.textureCoord = local->textureCoord;
    return hit;
}

Bounds Collider::WorldBounds() const
{
    const Bounds local = LocalBounds();
    const Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    const Vector3 center = Vector3(toWorld * Vector4(local.center, 1.0f));
    // Half extents of the transformed box: |M| times the local half extents.
    const glm::mat3 linear(toWorld);
    // Absolute values keep the box enclosing under rotation: half extents of 1, turned 45 degrees
    // about z, become about 1.414 in x and y.
    Vector3 half(0.0f);
    for (int column = 0; column < 3; ++column)
        half += glm::abs(linear[column]) * local.Extents()[column];
    return {center, half * 2.0f};
}

} // namespace Engine
