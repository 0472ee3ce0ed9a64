#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Content::Models
{

// A mesh built in steps along a path (stitches, a glue bead) that can show a growing part of
// itself: SetProgress keeps the triangles of the first steps only, so the mesh grows along the
// path as a tool travels it. Built fully shown.
class PathMesh
{
public:
    // Stitches across a seam: one short thread bar over the seam per `spacing` along `path`,
    // each lying on the surface given by `normals` (one per point), `width` across the seam.
    static PathMesh Stitches(const std::vector<Engine::Vector3>& path,
                             const std::vector<Engine::Vector3>& normals, float spacing = 0.07f,
                             float width = 0.09f,
                             Engine::Color thread = Engine::Color{0.98f, 0.96f, 0.9f, 1.0f});
    // A rounded bead of glue along `path`, resting on the surface given by `normals`.
    static PathMesh GlueBead(const std::vector<Engine::Vector3>& path,
                             const std::vector<Engine::Vector3>& normals, float radius = 0.035f,
                             Engine::Color glue = Engine::Color{0.93f, 0.9f, 0.74f, 0.85f});

    const std::shared_ptr<Engine::Mesh>& SharedMesh() const { return mesh_; }
    // Vertex-coloured lit material for the mesh (transparent for glue).
    const std::shared_ptr<Engine::Material>& SharedMaterial() const { return material_; }
    int Steps() const { return static_cast<int>(stepEnds_.size()); }
    // Shows the part of the mesh up to `t` (0: nothing, 1: all) of the path's steps.
    void SetProgress(float t);
    float Progress() const { return progress_; }

private:
    std::shared_ptr<Engine::Mesh> mesh_;
    std::shared_ptr<Engine::Material> material_;
    std::vector<std::uint32_t> allTriangles_;
    // Index count at the end of each step.
    std::vector<std::size_t> stepEnds_;
    float progress_ = 1.0f;
};

} // namespace Content::Models
