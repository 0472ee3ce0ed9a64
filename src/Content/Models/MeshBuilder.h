#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Mesh.h"
#include "VazeZavOzur/Geometry/Data/SimpleMesh.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Content::Models
{

// Builds the models' meshes piece by piece on the tech-art mesh builder: surfaces from
// parametric functions, tubes along paths, lathed profiles, with vertex colours, UV channel 0
// and smooth normals averaged over vertices that share a position inside one smoothing group
// (so seams of UV islands shade smoothly while separate pieces keep their own edges).
class MeshBuilder
{
public:
    using SurfaceFn = std::function<Engine::Vector3(float u, float v)>;
    using ColorFn = std::function<Engine::Color(float u, float v)>;

    explicit MeshBuilder(std::string name);

    // Pieces added after this are smoothed on their own.
    void NewGroup() { ++group_; }
    // Triangles added after this go to the next sub-mesh.
    void NewSubMesh();

    std::uint32_t Add(Engine::Vector3 position, Engine::Vector2 uv, Engine::Color color);
    // Front faces are clockwise seen from the front (the world is left-handed).
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    // A surface over u, v in [0, 1], cols x rows cells; UVs map (u, v) into uvRect. The front
    // is the side cross(dP/du, dP/dv) points to, or the other with `flip`.
    void Surface(int cols, int rows, const SurfaceFn& point, Engine::Rect uvRect, const ColorFn& color,
                 bool flip = false);
    // A round tube of `radius` along `path` (at least two points), capped at both ends. Its
    // triangles come segment by segment along the path (6 x sides indices each), then the caps.
    void Tube(const std::vector<Engine::Vector3>& path, float radius, int sides, Engine::Color color,
              Engine::Vector3 up = Engine::Vector3(0.0f, 1.0f, 0.0f));
    // A surface of revolution about +y through the (radius, height) points, bottom first, with
    // one colour per point; closed where a radius is zero.
    void Lathe(const std::vector<Engine::Vector2>& profile, const std::vector<Engine::Color>& colors,
               int segments, Engine::Vector3 offset = Engine::Vector3(0.0f));

    int VertexCount() const { return mesh_.VCount(); }
    // Indices in the current sub-mesh so far.
    std::size_t IndexCount() const { return subMeshes_.back().size(); }
    // The finished mesh with smooth normals and bounds.
    std::shared_ptr<Engine::Mesh> Finish();

private:
    VazeZavOzur::Geometry::Data::SimpleMesh mesh_;
    std::vector<std::vector<std::uint32_t>> subMeshes_{1};
    std::vector<int> groups_;
    int group_ = 0;
};

// Averages normals over vertices at the same position (within `tolerance`) of the same group.
void WeldNormals(Engine::Mesh& mesh, const std::vector<int>& groups, float tolerance = 1e-4f);

} // namespace Content::Models
