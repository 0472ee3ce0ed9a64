/*
 * Builds meshes for basic shapes centred on the origin, with normals, one UV channel and clockwise
 * triangles. Each function adds vertices to a Builder, joins them by index through Quad or direct
 * inserts, and ends with Finish, which turns the arrays into a Mesh. Round shapes repeat their
 * first vertices at the end of each turn, so the texture coordinate reaches 1 there instead of
 * jumping back to 0. Segment, ring, side and subdivision counts that are too small are raised, not
 * rejected.
 */
#include "Engine/Render/Primitives.h"

#include <algorithm>
#include <cmath>

namespace Engine::Primitives
{
namespace
{
// Accumulates vertices and clockwise triangles.
struct Builder
{
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;

    // Keeps the three vertex arrays the same length and returns the new vertex's index for use in
    // triangles.
    std::uint32_t Add(Vector3 position, Vector3 normal, Vector2 uv)
    {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }

    // Corners in the order bottom-left, top-left, top-right, bottom-right as seen from the front.
    void Quad(std::uint32_t bl, std::uint32_t tl, std::uint32_t tr, std::uint32_t br)
    {
        // Both triangles share the diagonal from bl to tr and run clockwise seen from the front.
        indices.insert(indices.end(), {bl, tl, tr, bl, tr, br});
    }

    // Moves the arrays out, so a builder serves for one mesh only.
    std::shared_ptr<Mesh> Finish(const char* name)
    {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->vertices = std::move(positions);
        mesh->normals = std::move(normals);
        mesh->SetUv(0, uvs);
        // The vertices have to be in place by now, since SetTriangles rejects indices past them.
        mesh->SetTriangles(std::move(indices));
        // Comes last: SetUv and SetTriangles both change the version, which would leave an earlier
        // box outdated.
        mesh->RecalculateBounds();
        return mesh;
    }
};

// i == count gives the full turn, which the callers use for the repeated seam vertex; Angle(1, 4)
// is a quarter turn.
float Angle(int i, int count)
{
    return 2.0f * Math::Pi * static_cast<float>(i) / static_cast<float>(count);
}
} // namespace

std::shared_ptr<Mesh> Cube(float size)
{
    Builder b;
    const float h = size * 0.5f;
    const Vector3 faces[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Each face gets four vertices of its own, 24 in all, because a shared corner could not hold
    // three different normals.
    for (const Vector3& n : faces)
    {
        // Seen from outside: v is up, u is right (left-handed: right = up x forward, forward = -n).
        const Vector3 v = std::abs(n.y) > 0.5f ? Vector3(0, 0, n.y) : Vector3(0, 1, 0);
        // For n = (0, 0, -1), v is (0, 1, 0) and u comes out as (1, 0, 0). The top and bottom
        // faces take v along z, since a v parallel to n would make this product zero.
        const Vector3 u = glm::cross(v, -n);
        const Vector3 c = n * h;
        const auto bl = b.Add(c - u * h - v * h, n, {0, 0});
        const auto tl = b.Add(c - u * h + v * h, n, {0, 1});
        const auto tr = b.Add(c + u * h + v * h, n, {1, 1});
        const auto br = b.Add(c + u * h - v * h, n, {1, 0});
        b.Quad(bl, tl, tr, br);
    }
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings)
{
    // Fewer than 3 segments or 2 rings would enclose no volume.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Builder b;
    // Ring 0 is the north pole; seams repeat their vertices so the texture wraps cleanly.
    for (int i = 0; i <= rings; ++i)
    {
        const float theta = Math::Pi * static_cast<float>(i) / static_cast<float>(rings);
        // Exact poles, so that their rings collapse to one point.
        const float sinTheta = i == 0 || i == rings ? 0.0f : std::sin(theta);
        const float cosTheta = i == 0 ? 1.0f : (i == rings ? -1.0f : std::cos(theta));
        for (int j = 0; j <= segments; ++j)
        {
            const float phi = Angle(j, segments);
            // Already of unit length, so it serves both as the normal and, times the radius, as
            // the position.
            const Vector3 n(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
            b.Add(n * radius, n,
                  {static_cast<float>(j) / static_cast<float>(segments),
                   1.0f - static_cast<float>(i) / static_cast<float>(rings)});
        }
    }
    // A ring holds segments + 1 vertices because of the seam: with 8 segments the stride is 9 and
    // ring 2 starts at index 18.
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    const auto last = static_cast<std::uint32_t>(rings - 1);
    for (std::uint32_t i = 0; i <= last; ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
        {
            // Ring i lies above ring i + 1, so it supplies the top corners; seen from outside, j
            // grows to the right.
            const std::uint32_t bl = (i + 1) * stride + j, tl = i * stride + j, tr = tl + 1, br = bl + 1;
            // The quads touching a pole are triangles.
            if (i != 0)
                b.indices.insert(b.indices.end(), {bl, tl, tr});
            // In the last band bl and br are the same point, as tl and tr are in the first, so one
            // triangle of each quad there would have no area. With 8 segments and 4 rings, 48
            // triangles remain of 64.
            if (i != last)
                b.indices.insert(b.indices.end(), {bl, tr, br});
        }
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions)
{
    subdivisions = std::max(subdivisions, 1);
    Builder b;
    const auto n = static_cast<float>(subdivisions);
    for (int j = 0; j <= subdivisions; ++j)
        for (int i = 0; i <= subdivisions; ++i)
        {
            // Runs from 0 to 1 across the sheet and doubles as the UV; with a width of 10, x goes
            // from -5 to 5.
            const Vector2 t(static_cast<float>(i) / n, static_cast<float>(j) / n);
            b.Add({(t.x - 0.5f) * width, 0.0f, (t.y - 0.5f) * depth}, {0, 1, 0}, t);
        }
    const auto stride = static_cast<std::uint32_t>(subdivisions + 1);
    // Seen from above with +z up, row j + 1 is the top edge. With 2 subdivisions the stride is 3,
    // and cell i = 1, j = 1 joins 4, 7, 8 and 5.
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(subdivisions); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(subdivisions); ++i)
            b.Quad(j * stride + i, (j + 1) * stride + i, (j + 1) * stride + i + 1, j * stride + i + 1);
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments)
{
    segments = std::max(segments, 3);
    Builder b;
    const float h = height * 0.5f;
    // Side vertices go in as pairs, so column j has its bottom at index 2j and its top at 2j + 1;
    // the quads below rely on that order.
    for (int j = 0; j <= segments; ++j)
    {
        const float phi = Angle(j, segments);
        const Vector3 n(std::cos(phi), 0.0f, std::sin(phi));
        const float u = static_cast<float>(j) / static_cast<float>(segments);
        b.Add(n * radius + Vector3(0, -h, 0), n, {u, 0});
        b.Add(n * radius + Vector3(0, h, 0), n, {u, 1});
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
        b.Quad(2 * j, 2 * j + 1, 2 * j + 3, 2 * j + 2);

    // The caps add their own rim vertices, because the side's normals point outward and these
    // point straight up or down.
    for (float side : {1.0f, -1.0f})
    {
        const Vector3 n(0, side, 0);
        const auto centre = b.Add(n * h, n, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(b.positions.size());
        for (int j = 0; j <= segments; ++j)
        {
            const float phi = Angle(j, segments);
            const Vector2 p(std::cos(phi), std::sin(phi));
            // Maps the unit circle from -1..1 to 0..1, so the cap shows a round cut of the texture
            // centred on (0.5, 0.5).
            b.Add(Vector3(p.x * radius, side * h, p.y * radius), n, p * 0.5f + 0.5f);
        }
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
        {
            // Seen from above, the angle grows counter-clockwise, so the top cap takes j + 1
            // before j to stay clockwise. From below the view is mirrored and the order swaps.
            if (side > 0)
                b.indices.insert(b.indices.end(), {centre, first + j + 1, first + j});
            else
                b.indices.insert(b.indices.end(), {centre, first + j, first + j + 1});
        }
    }
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int segments, int sides)
{
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    Builder b;
    // segments go round the main ring and sides round the tube; both repeat their first vertices,
    // so the grid has segments + 1 by sides + 1 vertices.
    for (int j = 0; j <= segments; ++j)
    {
        const float phi = Angle(j, segments);
        for (int i = 0; i <= sides; ++i)
        {
            const float theta = Angle(i, sides);
            // Points from the tube's centre line to its surface: theta 0 faces away from the hole
            // and a quarter turn faces up.
            const Vector3 n(std::cos(theta) * std::cos(phi), std::sin(theta),
                            std::cos(theta) * std::sin(phi));
            // The tube's centre at this angle. With radii 2 and 0.5, the outermost point at phi 0
            // lies at x = 2.5.
            const Vector3 ring(std::cos(phi) * majorRadius, 0.0f, std::sin(phi) * majorRadius);
            b.Add(ring + n * minorRadius, n,
                  {static_cast<float>(j) / static_cast<float>(segments),
                   static_cast<float>(i) / static_cast<float>(sides)});
        }
    }
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    // On the outer side, i grows upward and j to the right, which gives Quad its corner order.
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(sides); ++i)
            b.Quad(j * stride + i, j * stride + i + 1, (j + 1) * stride + i + 1, (j + 1) * stride + i);
    return b.Finish("Torus");
}

} // namespace Engine::Primitives
