/*
 * Builds the hull mesh in three stages: gather points, clean them, then find the shell's triangles
 * and expand them into separate corners. The triangles hold indices into the cleaned vector, so
 * removing points has to be finished before the search starts, and the vector must not change
 * until the mesh is built. The search itself relies on ShellHull where one can be built and
 * otherwise tests the pairs that ShellCandidateFilter proposes.
 */
#include "VazeZavOzur/Geometry/Utils/Convexer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshFilter.h"
#include "VazeZavOzur/Extensions/Math/VectorMath.h"
#include "VazeZavOzur/Geometry/Data/SimpleMesh.h"
#include "VazeZavOzur/Geometry/Utils/ShellCandidateFilter.h"
#include "VazeZavOzur/Geometry/Utils/ShellHull.h"
#include "VazeZavOzur/Geometry/Utils/ShellTriangleSearch.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace VazeZavOzur::Geometry::Utils
{

using Engine::Vector3;

namespace
{

// The two zeros compare equal but differ in their sign bit, so -0 is turned into +0 first. Without
// this, (0, 1, 2) and (-0, 1, 2) would get different keys and both be kept.
std::uint32_t Bits(float v)
{
    return std::bit_cast<std::uint32_t>(v == 0.0f ? 0.0f : v);
}

struct PointKey
{
    std::uint32_t x, y, z;
    bool operator==(const PointKey&) const = default;
};

// Equal keys give equal hashes; unequal keys that collide only cost time, because PointKey's own
// comparison decides.
struct PointKeyHash
{
    std::size_t operator()(const PointKey& k) const
    {
        return (std::size_t(k.x) * 73856093u) ^ (std::size_t(k.y) * 19349663u) ^
               (std::size_t(k.z) * 83492791u);
    }
};
} // namespace

std::shared_ptr<Engine::Mesh> Convexer::Execute(const std::vector<Engine::MeshFilter*>& filters)
{
    std::vector<Vector3> vertices;
    for (const Engine::MeshFilter* filter : filters)
    {
        if (!filter || !filter->GetMesh())
        {
            Engine::Log::Error("Convexer: a mesh filter without a mesh was skipped");
            continue;
        }
        const Engine::Transform& transform = filter->GetTransform();
        for (const Vector3& v : filter->GetMesh()->vertices)
            vertices.push_back(transform.TransformPoint(v));
    }
    return Execute(vertices);
}

std::shared_ptr<Engine::Mesh> Convexer::Execute(std::vector<Vector3>& vertices)
{
    // A NaN height compares false with the shell tolerance, so a NaN point could not disqualify a
    // triangle, and a triangle with a NaN normal would pass against every point. Such points
    // therefore go before the search.
    const auto finiteEnd = std::remove_if(
        vertices.begin(), vertices.end(),
        [](const Vector3& v) { return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z); });
    if (finiteEnd != vertices.end())
    {
        Engine::Log::Error("Convexer: left out " + std::to_string(vertices.end() - finiteEnd) +
                           " point(s) with non-finite coordinates");
        vertices.erase(finiteEnd, vertices.end());
    }
    MergeCloseVertices(vertices);

    Data::SimpleMesh builder("");
    const int corners[3] = {0, 1, 2};
    for (const Triangle& t : ShellTriangles(vertices))
    {
        const Vector3 p = vertices[t[0]];
        const Vector3 q = vertices[t[1]];
        const Vector3 r = vertices[t[2]];
        const Vector3 normal = ShellNormal(p, q, r);
        const Vector3 positions[3] = {p, q, r};
        const Vector3 normals[3] = {normal, normal, normal};
        builder.AddTris(corners, false);
        builder.AddVertices(positions);
        builder.AddNormals(normals);
    }
    return builder.ToMesh();
}

// Compacts in place and keeps the order of first occurrences: A, B, A, C becomes A, B, C with kept
// = 3. Since kept never exceeds i, a write cannot overwrite a point that is still to be read.
std::vector<Vector3>& Convexer::MergeCloseVertices(std::vector<Vector3>& vertices)
{
    std::unordered_set<PointKey, PointKeyHash> seen;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        const Vector3 v = vertices[i];
        const bool comparable = !std::isnan(v.x) && !std::isnan(v.y) && !std::isnan(v.z);
        // NaN equals nothing, so such points are never duplicates.
        if (comparable && !seen.insert({Bits(v.x), Bits(v.y), Bits(v.z)}).second)
            continue;
        vertices[kept++] = v;
    }
    vertices.resize(kept);
    return vertices;
}

std::vector<Convexer::Triangle> Convexer::ShellTriangles(const std::vector<Vector3>& vertices)
{
    ShellHull hull;
    if (hull.Build(vertices))
        return ShellTriangleSearch(vertices, hull).Run();

    // Without a hull, each a gets its candidate pairs from the filter and each pair takes the full
    // shell test. Both (b, c) and (c, b) can be proposed; they have opposite normals, so in a flat
    // cloud both windings can pass.
    const int n = static_cast<int>(vertices.size());
    std::vector<Triangle> triangles;
    std::vector<bool> complete(vertices.size(), false);
    ShellCandidateFilter filter(vertices);
    std::vector<std::pair<int, int>> candidates;
    for (int a = 0; a < n; ++a)
    {
        filter.Candidates(a, complete, candidates);
        bool found = false;
        for (const auto& [b, c] : candidates)
        {
            // The filter's order puts the shallowest points first. These are the likeliest to lie
            // above a plane, so a failing triangle tends to be rejected after few steps.
            if (TriangleOnShell(vertices, a, b, c, &filter.TestOrder()))
            {
                triangles.push_back({a, b, c});
                found = true;
            }
        }
        // A point without a triangle stays available as b or c for later values of a. Once 0 has a
        // triangle, no later triple contains 0.
        if (found)
            complete[a] = true;
    }
    return triangles;
}

// Runs the linear shell test on every remaining ordered pair, so the work for one a grows with the
// cube of the point count. It reads `complete`, which needs one entry per vertex, but leaves
// marking a to the caller.
std::vector<Convexer::Triangle> Convexer::LookForTrianglesOnShell(const std::vector<Vector3>& vertices, int a,
                                                                  const std::vector<bool>& complete)
{
    const int n = static_cast<int>(vertices.size());
    std::vector<Triangle> found;
    for (int b = 0; b < n; ++b)
    {
        if (b == a || complete[b])
            continue;
        for (int c = 0; c < n; ++c)
        {
            if (c == a || c == b || complete[c])
                continue;
            if (TriangleOnShell(vertices, a, b, c))
                found.push_back({a, b, c});
        }
    }
    return found;
}

bool Convexer::TriangleOnShell(const std::vector<Vector3>& vertices, int a, int b, int c)
{
    return TriangleOnShell(vertices, a, b, c, nullptr);
}

// Heights are scaled by the sine of the angle at a, so narrow corners tolerate more: at 90 degrees
// a point 0.0015 above the plane fails, while at 30 degrees it counts as 0.00075 and passes.
// Exactly parallel edges give a zero normal, and then finite points cannot disqualify the triple.
bool Convexer::TriangleOnShell(const std::vector<Vector3>& vertices, int a, int b, int c,
                               const std::vector<int>* order)
{
    const Vector3 p = vertices[a];
    const Vector3 normal = ShellNormal(p, vertices[b], vertices[c]);
    const int n = static_cast<int>(vertices.size());
    for (int k = 0; k < n; ++k)
    {
        const int i = order ? (*order)[k] : k;
        if (i == a || i == b || i == c)
            continue;
        if (AboveShell(vertices[i], p, normal))
            return false;
    }
    return true;
}

// Normalizing the edges first makes the length independent of the triangle's size. Swapping q and
// r flips the normal, so the order of the corners decides which side counts as above.
Vector3 Convexer::ShellNormal(const Vector3& p, const Vector3& q, const Vector3& r)
{
    using Extensions::Math::VectorMath;
    return glm::cross(VectorMath::Normalize(q - p), VectorMath::Normalize(r - p));
}

} // namespace VazeZavOzur::Geometry::Utils
