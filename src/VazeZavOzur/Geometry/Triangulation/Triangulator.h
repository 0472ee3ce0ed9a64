#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace VazeZavOzur::Geometry::Triangulation
{

// Ear clipping of a polygon given clockwise in the XY plane (x right, y up); z plays no part.
// Each pass walks the outline once, clipping every empty convex corner against the last kept point and
// dropping collinear ones; the kept points form the next pass's polygon.
class Triangulator
{
public:
    // Triangle indices into `vertices`, in the order the passes clip them. An outline that no pass can
    // reduce (counter-clockwise, self-intersecting, or with a vertex exactly on a diagonal that every pass
    // tries, such as (8,7) (8,1) (5,1) (1,3) (7,5)) gives an empty result and an error in the log, as do
    // fewer than two points and non-finite coordinates. On simple outlines the inside tests look only at
    // the vertices that are not convex (a vertex inside a corner means a reflex one inside it), which
    // gives the written passes' result.
    static std::vector<int> Execute(const std::vector<Engine::Vector3>& vertices);
    static std::vector<int> Execute(const std::vector<Engine::Vector2>& vertices);
    // The same as Execute; passes run in a loop, so long outlines cannot exhaust the stack.
    static std::vector<int> ExecuteRecursively(const std::vector<Engine::Vector3>& vertices);

    // +1 when v0 -> v1 -> v2 turns clockwise, -1 counter-clockwise, 0 for collinear points.
    static int Orientation(const Engine::Vector3& v0, const Engine::Vector3& v1, const Engine::Vector3& v2);
    static bool ClockWise(const Engine::Vector3& v0, const Engine::Vector3& v1, const Engine::Vector3& v2);
    // Whether a vertex other than the three lies strictly inside their triangle (points on an edge do not
    // count). Scans every vertex; the passes use a grid that answers the same.
    static bool ContainsVertex(const std::vector<Engine::Vector3>& vertices, int i0, int i1, int i2);
};

} // namespace VazeZavOzur::Geometry::Triangulation
