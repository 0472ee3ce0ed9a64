/*
 * Casts rays against a mesh's triangles through a tree kept with the mesh, and translates the
 * tree's hit into barycentric and texture coordinates. Awake, LocalBounds and RaycastLocal all go
 * through Bvh(), which fetches the tree from SharedTree when the mesh or its version has changed.
 * SharedTree, SharedTreeLater and SharedTreeState must pass the same type and the same 0 to mean
 * the same tree.
 */
#include "Engine/Physics/MeshCollider.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/MeshFilter.h"

#include <algorithm>

namespace Engine
{
namespace
{
std::shared_ptr<const TriangleBvh> BuildTree(const Mesh& mesh)
{
    return std::make_shared<const TriangleBvh>(mesh.vertices, mesh.Triangles());
}
} // namespace

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh)
{
    mesh_ = std::move(mesh);
    bvh_.reset();
}

void MeshCollider::Awake()
{
    if (!mesh_)
        if (const MeshFilter* filter = GetSceneObject().GetComponent<MeshFilter>())
            mesh_ = filter->GetMesh();
    // Built now, while the object is set up, rather than on the first touch.
    Bvh();
}

const TriangleBvh* MeshCollider::Bvh() const
{
    if (!mesh_)
        return nullptr;
    // The pointer alone would miss an edit made in place, and the version alone could match on a
    // different mesh, so both are compared.
    if (!bvh_ || builtFor_ != mesh_.get() || builtVersion_ != mesh_->Version())
    {
        bvh_ = SharedTree(*mesh_);
        builtFor_ = mesh_.get();
        builtVersion_ = mesh_->Version();
    }
    // bvh_ holds the tree for the caller; do not keep this pointer across SetMesh or a change of
    // the mesh.
    return bvh_.get();
}

bool MeshCollider::IsTreeBuilding() const
{
    return mesh_ && SharedTreeState(*mesh_) == MeshDerivedCache::State::Making;
}

std::shared_ptr<const TriangleBvh> MeshCollider::SharedTree(const Mesh& mesh)
{
    return mesh.Derive<TriangleBvh>(0, [&mesh] { return BuildTree(mesh); });
}

std::function<void()> MeshCollider::SharedTreeLater(const Mesh& mesh)
{
    // The job captures the mesh by reference, so the mesh must outlive it.
    return mesh.DeriveLater<TriangleBvh>(0, [&mesh] { return BuildTree(mesh); });
}

MeshDerivedCache::State MeshCollider::SharedTreeState(const Mesh& mesh)
{
    return mesh.DerivedState<TriangleBvh>(0);
}

Bounds MeshCollider::LocalBounds() const
{
    const TriangleBvh* bvh = Bvh();
    return bvh ? bvh->GetBounds() : Bounds{};
}

std::optional<Collider::LocalHit> MeshCollider::RaycastLocal(Vector3 origin, Vector3 direction,
                                                             float maxDistance) const
{
    const TriangleBvh* bvh = Bvh();
    if (!bvh)
        return std::nullopt;
    const std::optional<TriangleBvh::Hit> found = bvh->Raycast(origin, direction, maxDistance, !doubleSided);
    if (!found)
        return std::nullopt;
    LocalHit hit;
    hit.distance = found->distance;
    hit.normal = found->normal;
    hit.triangleIndex = found->triangle;
    hit.barycentric = {1.0f - found->u - found->v, found->u, found->v};
    // The tree numbers the triangles through the sub-meshes in turn.
    std::size_t base = static_cast<std::size_t>(found->triangle) * 3;
    int subMesh = 0;
    // Triangle 5 starts at index 15; if sub-mesh 0 has 12 indices, base becomes 3, the second
    // triangle of sub-mesh 1.
    for (; base >= mesh_->GetTriangles(subMesh).size(); ++subMesh)
        base -= mesh_->GetTriangles(subMesh).size();
    const std::vector<std::uint32_t>& indices = mesh_->GetTriangles(subMesh);
    const std::uint32_t ia = indices[base];
    const std::uint32_t ib = indices[base + 1];
    const std::uint32_t ic = indices[base + 2];
    const auto& uv0 = mesh_->uv[0];
    // A mesh with too few UVs still reports the hit, just without setting the texture coordinate.
    if (std::max({ia, ib, ic}) < uv0.size())
        hit.textureCoord = Vector2(uv0[ia]) * hit.barycentric.x + Vector2(uv0[ib]) * hit.barycentric.y +
                           Vector2(uv0[ic]) * hit.barycentric.z;
    return hit;
}

} // namespace Engine
