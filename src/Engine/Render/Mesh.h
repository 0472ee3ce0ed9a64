#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/MeshDerivedCache.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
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
    void MarkModified() { version_ = NextVersion(); }
    // Unique across all meshes (one counter for the program), so equal versions mean equal
    // contents: a mesh assigned from another is never taken for its own earlier state.
    std::uint64_t Version() const { return version_; }

    // What other parts of the engine work out from the geometry (a paint bake, a ray tree), kept
    // with the mesh so that everything showing it, now or in a later spawn, shares one copy and it
    // goes with the mesh: one per type T, key and version, made by `make` on the first call, on
    // the calling thread (a call meanwhile on another thread waits for it). After a change the
    // next call makes a new one; a copy of the mesh starts with none. A worker thread may call
    // this only while nobody changes the mesh: `make` reads it.
    template <class T, class Make> std::shared_ptr<const T> Derive(std::uint64_t key, Make&& make) const
    {
        return std::static_pointer_cast<const T>(derived_.Get(
            typeid(T), key, version_, [&make]() -> std::shared_ptr<const void> { return make(); }));
    }
    // Like Derive, but made by the returned job, for another thread to run while nobody changes
    // the mesh: from now on the result reads as being made and a call for it waits for the job.
    // An empty job when the result is kept or being made already.
    template <class T, class Make> std::function<void()> DeriveLater(std::uint64_t key, Make make) const
    {
        return derived_.Reserve(typeid(T), key, version_,
                                [make = std::move(make)]() mutable -> std::shared_ptr<const void>
                                { return make(); });
    }
    template <class T> MeshDerivedCache::State DerivedState(std::uint64_t key) const
    {
        return derived_.StateOf(typeid(T), key, version_);
    }

private:
    static std::uint64_t NextVersion();

    std::vector<std::vector<std::uint32_t>> subMeshes_{1};
    std::uint64_t version_ = NextVersion();
    mutable Bounds bounds_;
    mutable std::uint64_t boundsVersion_ = 0; // the version bounds_ was worked out for (0: none)
    mutable MeshDerivedCache derived_;
};

} // namespace Engine
