/*
 * Keeps one GPU copy per mesh, keyed by the mesh's address. Bind is the way in: it finds or
 * creates the entry, uploads when the entry is new or stale, and leaves the vertex array bound for
 * the draw call. Collect drops entries whose mesh has died, and the destructor frees the rest, so
 * both need the GL context current.
 */
#include "Engine/Gl/GlMeshCache.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstddef>

namespace Engine::Gl
{
namespace
{
struct Vertex
{
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
};

// Describes one float attribute of the buffer bound to GL_ARRAY_BUFFER; the index must match the
// input location in the shader.
void Attribute(GLuint index, GLint size, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}
} // namespace

GlMeshCache::~GlMeshCache()
{
    for (auto& [key, entry] : entries_)
        Release(entry.gpu);
}

const GlMeshCache::GpuMesh& GlMeshCache::Bind(const Mesh& mesh)
{
    auto [it, added] = entries_.try_emplace(&mesh);
    Entry& entry = it->second;
    // A new mesh can get the address of a dead one, so the key alone proves nothing; the weak
    // pointer tells them apart. A mesh not owned by a shared_ptr has no such pointer and is
    // uploaded on every Bind.
    if (added || entry.source.lock().get() != &mesh || entry.version != mesh.Version())
    {
        entry.source = mesh.weak_from_this();
        entry.version = mesh.Version();
        Upload(mesh, entry.gpu);
    }
    glBindVertexArray(entry.gpu.vao);
    return entry.gpu;
}

void GlMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu)
{
    // Names and attribute layout are made once; later uploads only replace the buffers' data.
    if (!gpu.vao)
    {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        Attribute(0, 3, offsetof(Vertex, position));
        Attribute(1, 3, offsetof(Vertex, normal));
        Attribute(2, 4, offsetof(Vertex, color));
        Attribute(3, 2, offsetof(Vertex, uv));
    }
    glBindVertexArray(gpu.vao);

    // Arrays shorter than the vertices (a mesh without normals or colours) fall back to defaults.
    const std::size_t count = mesh.vertices.size();
    const auto& uv = mesh.uv[0];
    std::vector<Vertex> vertices(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        Vertex& v = vertices[i];
        const Vector3& p = mesh.vertices[i];
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0.0f);
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        const Vector4 t = i < uv.size() ? uv[i] : Vector4(0.0f);
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {t.x, t.y}};
    }
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);

    std::vector<std::uint32_t> indices;
    gpu.subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s)
    {
        const auto& list = mesh.GetTriangles(s);
        // The arrays are public: vertices may have shrunk after the indices were set.
        if (std::any_of(list.begin(), list.end(), [count](std::uint32_t i) { return i >= count; }))
        {
            Log::Error("Mesh '" + mesh.name + "' sub-mesh " + std::to_string(s) +
                       " indexes past its vertices; it is not drawn");
            // The empty range keeps positions in subMeshes equal to sub-mesh numbers.
            gpu.subMeshes.push_back({indices.size(), 0});
            continue;
        }
        // Ranges count indices, not bytes: lists of 6 and 3 indices give {0, 6} and {6, 3}.
        gpu.subMeshes.push_back({indices.size(), list.size()});
        indices.insert(indices.end(), list.begin(), list.end());
    }
    // The index buffer binding belongs to the vertex array bound above, so this fills the mesh's
    // own buffer.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void GlMeshCache::Release(GpuMesh& gpu)
{
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = {};
}

// The reference Bind returned for a dead mesh dangles after this.
void GlMeshCache::Collect()
{
    for (auto it = entries_.begin(); it != entries_.end();)
    {
        if (it->second.source.expired())
        {
            Release(it->second.gpu);
            it = entries_.erase(it);
        }
        else
            ++it;
    }
}

} // namespace Engine::Gl
