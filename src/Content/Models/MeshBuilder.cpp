/*
 * Collects vertices and per-sub-mesh index lists for a model's pieces, then turns them into an
 * engine mesh. Surface and Tube lay out their points through Add and join them with Quad and
 * Triangle, and Lathe is a Surface whose point function turns a profile. Each vertex also records
 * the smoothing group current when it was added. Finish hands over the triangles, computes normals
 * and passes the recorded groups to WeldNormals, which averages normals across vertices that
 * coincide within a group.
 */
#include "Content/Models/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Content::Models
{
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

MeshBuilder::MeshBuilder(std::string name) : mesh_(std::move(name)) {}

void MeshBuilder::NewSubMesh()
{
    // The list starts with one empty sub-mesh, so triangles can be added before the first call
    // here; that first call opens sub-mesh 1.
    subMeshes_.emplace_back();
}

std::uint32_t MeshBuilder::Add(Vector3 position, Vector2 uv, Color color)
{
    // Read before the vertex goes in, so it is the new vertex's own index.
    const auto index = static_cast<std::uint32_t>(mesh_.VCount());
    mesh_.AddVertices(std::span<const Vector3>(&position, 1));
    mesh_.AddColors(std::span<const Color>(&color, 1));
    const Vector4 uv4(uv, 0.0f, 0.0f);
    mesh_.AddUV(std::span<const Vector4>(&uv4, 1), 0);
    // One entry per vertex in vertex order: WeldNormals looks groups up by vertex index, so
    // vertices must enter the mesh through here.
    groups_.push_back(group_);
    return index;
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    subMeshes_.back().insert(subMeshes_.back().end(), {a, b, c});
}

void MeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    // Both triangles share the diagonal a-c and keep the winding of a, b, c, d, so the corners
    // must be given in order round the quad.
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::Surface(int cols, int rows, const SurfaceFn& point, Engine::Rect uvRect,
                          const ColorFn& color, bool flip)
{
    // Indices are counted from the vertices already present, which lets pieces be appended one
    // after another.
    const auto first = static_cast<std::uint32_t>(mesh_.VCount());
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i)
        {
            // Both ends are included, so a surface that closes on itself has two vertices at the
            // joint with different UVs; welding smooths over it. cols and rows must be at least 1,
            // as both are divisors.
            const float u = static_cast<float>(i) / static_cast<float>(cols);
            const float v = static_cast<float>(j) / static_cast<float>(rows);
            Add(point(u, v), {uvRect.x + u * uvRect.width, uvRect.y + v * uvRect.height}, color(u, v));
        }
    const auto stride = static_cast<std::uint32_t>(cols + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(rows); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cols); ++i)
        {
            // With 2 columns the stride is 3, so cell i = 0, j = 1 of a first surface has a = 3, b
            // = 4, c = 7 and d = 6.
            const std::uint32_t a = first + j * stride + i;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + stride + 1;
            const std::uint32_t d = a + stride;
            // (b - a) x (d - a) is dP/du x dP/dv.
            if (flip)
                Quad(a, d, c, b);
            else
                Quad(a, b, c, d);
        }
}

void MeshBuilder::Tube(const std::vector<Vector3>& path, float radius, int sides, Color color, Vector3 up)
{
    if (path.size() < 2)
        return;
    // A tube is smoothed apart from whatever it touches, and the caller need not open a group for
    // it.
    NewGroup();
    const auto count = path.size();
    // A frame carried along the path so the tube does not twist.
    Vector3 tangent = glm::normalize(path[1] - path[0]);
    // Nearly zero when the path starts out along `up`; the x axis then takes its place, since a
    // zero vector cannot be normalized.
    Vector3 side = glm::cross(up, tangent);
    if (glm::length(side) < 1e-4f)
        side = glm::cross(Vector3(1, 0, 0), tangent);
    side = glm::normalize(side);
    std::vector<std::uint32_t> rings;
    for (std::size_t k = 0; k < count; ++k)
    {
        // Inner points take the direction from the previous to the next point, the two ends that
        // of their single segment.
        const Vector3 next = k + 1 < count ? path[k + 1] : path[k];
        const Vector3 previous = k > 0 ? path[k - 1] : path[k];
        const Vector3 direction = next - previous;
        // Where the neighbours coincide there is no direction to take, so the last tangent stays
        // in use.
        if (glm::length(direction) > 1e-6f)
            tangent = glm::normalize(direction);
        // Removing the part along the new tangent keeps the frame square to the path while turning
        // it as little as possible from ring to ring.
        side = glm::normalize(side - tangent * glm::dot(side, tangent));
        const Vector3 other = glm::cross(tangent, side);
        rings.push_back(static_cast<std::uint32_t>(mesh_.VCount()));
        for (int s = 0; s <= sides; ++s)
        {
            const float a = 2.0f * Engine::Math::Pi * static_cast<float>(s) / static_cast<float>(sides);
            const Vector3 offset = (side * std::cos(a) + other * std::sin(a)) * radius;
            Add(path[k] + offset,
                {static_cast<float>(s) / static_cast<float>(sides), static_cast<float>(k) / (count - 1)},
                color);
        }
    }
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    for (std::size_t k = 0; k + 1 < count; ++k)
        for (std::uint32_t s = 0; s < stride - 1; ++s)
        {
            const std::uint32_t a = rings[k] + s;
            Quad(a, a + stride, a + stride + 1, a + 1);
        }
    // Caps: fans on the end points.
    for (int end = 0; end < 2; ++end)
    {
        // The caps reuse the vertices of the end rings and add one centre vertex each, after all
        // the wall triangles.
        const std::size_t k = end == 0 ? 0 : count - 1;
        const std::uint32_t centre = Add(path[k], {0.5f, 0.5f}, color);
        for (std::uint32_t s = 0; s < stride - 1; ++s)
        {
            const std::uint32_t a = rings[k] + s;
            if (end == 0)
                Triangle(centre, a + 1, a);
            else
                Triangle(centre, a, a + 1);
        }
    }
}

void MeshBuilder::Lathe(const std::vector<Vector2>& profile, const std::vector<Color>& colors, int segments,
                        Vector3 offset)
{
    // A profile and colour list of different lengths adds nothing at all.
    if (profile.size() < 2 || colors.size() != profile.size())
        return;
    NewGroup();
    const auto rows = static_cast<int>(profile.size()) - 1;
    Surface(
        segments, rows,
        [&](float u, float v)
        {
            // Surface passes v as row / rows, and rounding gets the row back even if the product
            // lands just under a whole number, such as 1.9999 for row 2, which truncation would
            // turn into 1.
            const float at = v * static_cast<float>(rows);
            const auto j = std::min(static_cast<int>(std::lround(at)), rows);
            // The negative angle makes cross(dP/du, dP/dv) point away from the axis for a profile
            // given bottom first.
            const float a = -2.0f * Engine::Math::Pi * u;
            const Vector2 p = profile[static_cast<std::size_t>(j)];
            return offset + Vector3(std::cos(a) * p.x, p.y, std::sin(a) * p.x);
        },
        {0, 0, 1, 1},
        [&](float, float v)
        {
            const auto j = std::min(static_cast<int>(std::lround(v * static_cast<float>(rows))), rows);
            return colors[static_cast<std::size_t>(j)];
        });
}

std::shared_ptr<Engine::Mesh> MeshBuilder::Finish()
{
    // The order matters: normals come from the triangles, welding averages those normals, and so
    // both must follow the index lists.
    auto mesh = mesh_.ToMesh();
    mesh->SetSubMeshCount(static_cast<int>(subMeshes_.size()));
    for (std::size_t i = 0; i < subMeshes_.size(); ++i)
        mesh->SetTriangles(subMeshes_[i], static_cast<int>(i));
    mesh->RecalculateNormals();
    WeldNormals(*mesh, groups_);
    mesh->RecalculateBounds();
    mesh->MarkModified();
    return mesh;
}

void WeldNormals(Engine::Mesh& mesh, const std::vector<int>& groups, float tolerance)
{
    // A cell of the tolerance grid in a group; each vertex's cell is looked up once, in an
    // open-addressed table (a mesh has tens of thousands of vertices: a node per cell cost more
    // than the sums), and sums add in vertex order as before.
    struct Key
    {
        int group;
        long x, y, z;
        bool operator==(const Key&) const = default;
    };
    const auto hash = [](const Key& k)
    {
        // Mixes the group and the three cell coordinates; keys that still collide are told apart
        // by the comparison while probing.
        std::size_t h = std::hash<int>{}(k.group);
        for (const long v : {k.x, k.y, k.z})
            h = h * 1000003u ^ std::hash<long>{}(v);
        return h;
    };
    constexpr std::size_t Empty = static_cast<std::size_t>(-1);
    const std::size_t count = mesh.vertices.size();
    std::size_t capacity = 16;
    // A power of two lets the mask stand in for a modulo, and at least twice the vertex count
    // keeps half the slots free, so probing always reaches an empty one. For 100 vertices the
    // capacity is 256.
    while (capacity < count * 2)
        capacity *= 2;
    struct Slot
    {
        Key key;
        std::size_t cell = Empty;
    };
    std::vector<Slot> table(capacity);
    std::vector<Vector3> sums;
    sums.reserve(count);
    std::vector<std::size_t> cellOf(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        // Positions weld when they round to the same cell: at a tolerance of 1e-4, 0.12341 and
        // 0.12343 both fall into cell 1234.
        const Vector3 q = mesh.vertices[i] / tolerance;
        // Vertices beyond the end of `groups` count as group 0.
        const Key key{i < groups.size() ? groups[i] : 0, std::lround(q.x), std::lround(q.y),
                      std::lround(q.z)};
        std::size_t at = hash(key) & (capacity - 1);
        while (table[at].cell != Empty && !(table[at].key == key))
            at = (at + 1) & (capacity - 1);
        if (table[at].cell == Empty)
        {
            table[at] = {key, sums.size()};
            sums.emplace_back(0.0f);
        }
        cellOf[i] = table[at].cell;
        sums[table[at].cell] += mesh.normals[i];
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        const Vector3 sum = sums[cellOf[i]];
        // Normals that cancel out, as on two sheets back to back, have no average direction, so
        // each vertex keeps its own.
        if (glm::length(sum) > 1e-9f)
            mesh.normals[i] = glm::normalize(sum);
    }
    mesh.MarkModified();
}

} // namespace Content::Models
