#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Mesh.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine
{
class MeshFilter;
}

namespace VazeZavOzur::Geometry::Utils
{

// Convex hull of a point cloud as a flat-shaded mesh. A triangle (a, b, c) is on the shell when no other
// point lies more than 0.001 above its plane, measured along normalize(Q - P) x normalize(R - P); points in
// the plane never disqualify it, so flat faces give several overlapping triangles.
class Convexer
{
public:
    using Triangle = std::array<int, 3>;

    // The vertices of every filter's mesh, in filter order, in world space.
    static std::shared_ptr<Engine::Mesh> Execute(const std::vector<Engine::MeshFilter*>& filters);
    // Removes duplicate and non-finite points from `vertices` (the latter with an error in the log), then
    // builds the hull mesh: per triangle three vertices and their shared normal.
    static std::shared_ptr<Engine::Mesh> Execute(std::vector<Engine::Vector3>& vertices);

    // Removes in place every point equal, component by component, to an earlier one.
    static std::vector<Engine::Vector3>& MergeCloseVertices(std::vector<Engine::Vector3>& vertices);

    // Every shell triangle in search order: for a = 0, 1, ... the triangles (a, b, c) in (b, c) order with b
    // and c not yet complete, a becoming complete once it has any. Only triples that can pass are tested:
    // those near the hull's planes (ShellTriangleSearch), or for straight clouds, where there is no hull,
    // those near the boundary of sampled extremes (ShellCandidateFilter).
    static std::vector<Triangle> ShellTriangles(const std::vector<Engine::Vector3>& vertices);
    // The shell triangles through a whose other points are not complete, testing every pair.
    static std::vector<Triangle> LookForTrianglesOnShell(const std::vector<Engine::Vector3>& vertices, int a,
                                                         const std::vector<bool>& complete);
    static bool TriangleOnShell(const std::vector<Engine::Vector3>& vertices, int a, int b, int c);
    // The shell test's step: whether `point` lies more than 0.001 above the plane through p along normal.
    static bool AboveShell(const Engine::Vector3& point, const Engine::Vector3& p,
                           const Engine::Vector3& normal)
    {
        return glm::dot(point - p, normal) > 0.001f;
    }
    // normalize(q - p) x normalize(r - p): not normalized again, its length is the sine of the angle at p.
    static Engine::Vector3 ShellNormal(const Engine::Vector3& p, const Engine::Vector3& q,
                                       const Engine::Vector3& r);

private:
    // The shell test visiting the other points in `order` (every index once); the answer does not depend
    // on the order, only how soon a disqualifying point is met.
    static bool TriangleOnShell(const std::vector<Engine::Vector3>& vertices, int a, int b, int c,
                                const std::vector<int>* order);
};

} // namespace VazeZavOzur::Geometry::Utils
