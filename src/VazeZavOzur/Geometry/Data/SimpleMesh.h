#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Mesh.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace VazeZavOzur::Geometry::Data
{

// Growable mesh builder: pieces are appended (their triangles first, relative to the vertex count at that
// moment, then their vertices) and the whole is copied into an engine mesh at the end.
class SimpleMesh
{
public:
    explicit SimpleMesh(std::string name = "");

    const std::string& Name() const { return name_; }
    int VCount() const { return static_cast<int>(vertices_.size()); }

    void AddVertices(std::span<const Engine::Vector3> vertices);
    void AddNormals(std::span<const Engine::Vector3> normals);
    void AddColors(std::span<const Engine::Color> colors);
    // Appends the indices; unless absoluteIndex, each is first offset by the current vertex count.
    void AddTris(std::span<const std::uint32_t> tris, bool absoluteIndex);
    void AddTris(std::span<const int> tris, bool absoluteIndex);
    // Appends to UV channel `index`. Channels are filled in order: an index equal to the channel count opens
    // the next channel; one further beyond, or past the engine's channels, logs an error and adds nothing.
    bool AddUV(std::span<const Engine::Vector4> uv, int index);

    const std::vector<Engine::Vector3>& Vertices() const { return vertices_; }
    const std::vector<Engine::Vector3>& Normals() const { return normals_; }
    const std::vector<Engine::Color>& Colors() const { return colors_; }
    const std::vector<std::uint32_t>& Tris() const { return tris_; }
    int UVCount() const { return static_cast<int>(uvs_.size()); }
    // A copy of channel `index`; empty (with an error) for a channel that does not exist.
    std::vector<Engine::Vector4> GetUV(int index) const;

    // Clears `mesh` (or a new mesh when none is given) and fills it with the builder's data: name,
    // vertices, triangles as sub-mesh 0, normals, colours when there are any, and every UV channel.
    std::shared_ptr<Engine::Mesh> ToMesh(std::shared_ptr<Engine::Mesh> mesh = nullptr) const;

private:
    std::string name_;
    std::vector<Engine::Vector3> vertices_;
    std::vector<Engine::Vector3> normals_;
    std::vector<std::uint32_t> tris_;
    std::vector<Engine::Color> colors_;
    std::vector<std::vector<Engine::Vector4>> uvs_;
};

} // namespace VazeZavOzur::Geometry::Data
