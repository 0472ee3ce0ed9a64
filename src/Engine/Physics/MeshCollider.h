#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/TriangleBvh.h"
#include "Engine/Render/Mesh.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine
{

// The triangles of a mesh (all sub-meshes). Without a mesh of its own it takes the object's
// MeshFilter mesh when it wakes. The ray structure is built when the collider wakes and again
// whenever the mesh's version changes.
class MeshCollider : public Collider
{
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    // Off: like a closed surface, only front faces (clockwise as seen by the ray) are hit.
    bool doubleSided = false;

    void Awake() override;

    // The ray structure, built on the first call and again after the mesh changed, and kept with
    // the mesh (SharedTree): colliders on one mesh share it, later ones included. A collider on
    // an object that wakes late can be built ahead, while the object is set up.
    const TriangleBvh* Bvh() const;
    // Whether the tree is being built elsewhere (or its job has yet to run): Bvh() would wait for it.
    bool IsTreeBuilding() const;

    // The tree of all the mesh's sub-meshes, kept with the mesh (Mesh::Derive): built on the first
    // call for its version, on the calling thread, and shared by every later call.
    static std::shared_ptr<const TriangleBvh> SharedTree(const Mesh& mesh);
    // Marks that tree as being built and returns the job that builds it, for another thread to run
    // while nobody changes the mesh (see Mesh::DeriveLater); SharedTree meanwhile waits for it.
    static std::function<void()> SharedTreeLater(const Mesh& mesh);
    static MeshDerivedCache::State SharedTreeState(const Mesh& mesh);

protected:
    std::optional<LocalHit> RaycastLocal(Vector3 origin, Vector3 direction, float maxDistance) const override;
    Bounds LocalBounds() const override;

private:
    std::shared_ptr<Mesh> mesh_;
    mutable std::shared_ptr<const TriangleBvh> bvh_;
    mutable const Mesh* builtFor_ = nullptr;
    mutable std::uint64_t builtVersion_ = 0;
};

} // namespace Engine
