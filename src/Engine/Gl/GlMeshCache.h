#pragma once

#include "Engine/Render/Mesh.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::Gl
{

// GPU copies of meshes: one interleaved vertex buffer (position, normal, colour, first UV
// channel) and one index buffer holding every sub-mesh. A mesh is uploaded again when its
// Version() changes; copies of meshes that no longer exist are released by Collect.
class GlMeshCache
{
public:
    struct SubMesh
    {
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    struct GpuMesh
    {
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        std::vector<SubMesh> subMeshes;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Uploads as needed and returns the GPU copy with its vertex array bound.
    const GpuMesh& Bind(const Mesh& mesh);
    void Collect();

private:
    struct Entry
    {
        std::weak_ptr<const Mesh> source;
        std::uint64_t version = 0;
        GpuMesh gpu;
    };

    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Release(GpuMesh& gpu);

    std::unordered_map<const Mesh*, Entry> entries_;
};

} // namespace Engine::Gl
