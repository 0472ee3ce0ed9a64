/*
 * Collects vertex attributes, triangle indices and UV channels in separate growing arrays, then
 * copies them into an engine mesh. Relative triangles of a piece must be added before its
 * vertices, because the offset they receive is the vertex count at that moment. The arrays grow
 * independently, so callers append matching amounts of each attribute for every piece.
 */
#include "VazeZavOzur/Geometry/Data/SimpleMesh.h"

#include "Engine/Core/Log.h"

#include <string>

namespace VazeZavOzur::Geometry::Data
{

SimpleMesh::SimpleMesh(std::string name) : name_(std::move(name)) {}

void SimpleMesh::AddVertices(std::span<const Engine::Vector3> vertices)
{
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void SimpleMesh::AddNormals(std::span<const Engine::Vector3> normals)
{
    normals_.insert(normals_.end(), normals.begin(), normals.end());
}

void SimpleMesh::AddColors(std::span<const Engine::Color> colors)
{
    colors_.insert(colors_.end(), colors.begin(), colors.end());
}

void SimpleMesh::AddTris(std::span<const std::uint32_t> tris, bool absoluteIndex)
{
    // With 4 vertices already stored, relative index 2 becomes 6. Had the piece's own 4 vertices
    // been added first, it would become 10 and miss them.
    const std::uint32_t offset = absoluteIndex ? 0u : static_cast<std::uint32_t>(vertices_.size());
    for (std::uint32_t index : tris)
        tris_.push_back(index + offset);
}

void SimpleMesh::AddTris(std::span<const int> tris, bool absoluteIndex)
{
    const int offset = absoluteIndex ? 0 : VCount();
    for (int index : tris)
        tris_.push_back(static_cast<std::uint32_t>(index + offset));
}

bool SimpleMesh::AddUV(std::span<const Engine::Vector4> uv, int index)
{
    const int channels = UVCount();
    if (index < 0 || index > channels || index >= Engine::Mesh::UvChannels)
    {
        Engine::Log::Error("SimpleMesh '" + name_ + "': cannot add to UV channel " + std::to_string(index) +
                           " with " + std::to_string(channels) +
                           " channel(s) so far; channels are filled in order");
        return false;
    }
    // The guard above leaves only existing channels and the next free one, so opening a single
    // channel makes the subscript below valid.
    if (index == channels)
        uvs_.emplace_back();
    uvs_[index].insert(uvs_[index].end(), uv.begin(), uv.end());
    return true;
}

std::vector<Engine::Vector4> SimpleMesh::GetUV(int index) const
{
    if (index < 0 || index >= UVCount())
    {
        Engine::Log::Error("SimpleMesh '" + name_ + "' has no UV channel " + std::to_string(index));
        return {};
    }
    return uvs_[index];
}

std::shared_ptr<Engine::Mesh> SimpleMesh::ToMesh(std::shared_ptr<Engine::Mesh> mesh) const
{
    if (!mesh)
        mesh = std::make_shared<Engine::Mesh>();
    mesh->Clear();
    mesh->name = name_;
    mesh->vertices = vertices_;
    mesh->SetTriangles(tris_, 0);
    mesh->normals = normals_;
    if (!colors_.empty())
        mesh->colors = colors_;
    // AddUV refuses indices from UvChannels upwards, so this loop cannot run past the engine
    // mesh's channels.
    for (std::size_t channel = 0; channel < uvs_.size(); ++channel)
        mesh->uv[channel] = uvs_[channel];
    mesh->RecalculateBounds();
    mesh->MarkModified();
    return mesh;
}

} // namespace VazeZavOzur::Geometry::Data
