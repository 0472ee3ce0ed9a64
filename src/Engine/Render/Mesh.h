#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Bounds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

// Geometry on the CPU; renderers upload it again whenever Version() changes. Draw lists point
// to meshes; the GPU cache tells a freed mesh from a new one at the same address by its weak
// reference.
class Mesh : public std::enable_shared_from_this<Mesh>
{
public:
    static constexpr int UvChannels = 8;

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector4> tangents;
    std::array<std::vector<Vector4>, UvChannels> uv;

    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    const std::vector<std::uint32_t>& GetTriangles(int subMesh = 0) const;
    void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    // All sub-meshes' indices, concatenated.
    std::vector<std::uint32_t> Triangles() const;

    // Convenience for two-component UV channels.
    void SetUv(int channel, const std::vector<Vector2>& values);
    std::vector<Vector2> GetUv2(int channel) const;

    void RecalculateNormals();
    void RecalculateBounds();
    // The box of the vertices; worked out again after MarkModified (or any change that marks
    // the mesh modified), so culling never goes by a box the vertices have left.
    const Bounds& GetBounds() const;
    void Clear();

    // Call after editing the public arrays in place.
    void MarkModified() { ++version_; }
    std::uint64_t Version() const { return version_; }

private:
    std::vector<std::vector<std::uint32_t>> subMeshes_{1};
    std::uint64_t version_ = 1;
    mutable Bounds bounds_;
    mutable std::uint64_t boundsVersion_ = 1; // the version bounds_ was worked out for
};

} // namespace Engine
