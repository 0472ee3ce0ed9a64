/*
 * Splits a clockwise polygon into triangles by repeated passes over a shrinking outline. Both
 * Execute overloads lead to ExecuteRecursively, which checks the input and then, in each pass,
 * files the non-convex points in a VertexGrid, clips the corners that contain none, and carries
 * the kept points into the next pass. Orientation decides the turns and the inside tests here and
 * in VertexGrid, so both share one meaning of strictly inside.
 */
#include "VazeZavOzur/Geometry/Triangulation/Triangulator.h"

#include "Engine/Core/Log.h"
#include "VazeZavOzur/Geometry/Triangulation/VertexGrid.h"

#include <cmath>
#include <string>

namespace VazeZavOzur::Geometry::Triangulation
{

using Engine::Vector3;

std::vector<int> Triangulator::Execute(const std::vector<Vector3>& vertices)
{
    return ExecuteRecursively(vertices);
}

std::vector<int> Triangulator::Execute(const std::vector<Engine::Vector2>& vertices)
{
    std::vector<Vector3> points;
    points.reserve(vertices.size());
    for (const auto& v : vertices)
        points.emplace_back(v.x, v.y, 0.0f);
    return ExecuteRecursively(points);
}

std::vector<int> Triangulator::ExecuteRecursively(const std::vector<Vector3>& vertices)
{
    // Two points are accepted: the single corner tested folds back on itself, counts as collinear,
    // and the result is empty without an error.
    if (vertices.size() < 2)
    {
        Engine::Log::Error("Triangulator: an outline needs at least two points, got " +
                           std::to_string(vertices.size()));
        return {};
    }
    // A NaN fails both comparisons in Orientation and would pass as collinear, and the grid cannot
    // turn it into a cell number.
    for (const auto& v : vertices)
    {
        if (!std::isfinite(v.x) || !std::isfinite(v.y))
        {
            Engine::Log::Error("Triangulator: the outline has a non-finite coordinate");
            return {};
        }
    }

    std::vector<int> result;
    std::vector<Vector3> polygon = vertices;
    // Original index of each point of the current pass's polygon.
    std::vector<int> original(vertices.size());
    for (std::size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<int>(i);

    // For a clockwise square, the first pass clips (0, 1, 2) and (0, 2, 3), drops point 3 as
    // collinear with the closing edge, and returns with only point 0 kept.
    for (;;)
    {
        const int n = static_cast<int>(polygon.size());
        // A simple outline has a reflex vertex inside any corner triangle that has a vertex inside, and
        // clipping only narrows the corners that are left; points clipped earlier in the pass lie outside
        // what is left. So only the points not convex at the start of the pass need testing, and those
        // dropped as collinear during it, which lie on the outline's edge (tested for rounding's sake).
        std::vector<int> reflex;
        for (int k = 0; k < n; ++k)
            if (Orientation(polygon[(k + n - 1) % n], polygon[k], polygon[(k + 1) % n]) != 1)
                reflex.push_back(k);
        const VertexGrid grid(polygon, reflex);
        std::vector<int> dropped;
        auto containsDropped = [&](int i0, int i1, int i2)
        {
            for (int i : dropped)
                if (i != i0 && i != i1 && i != i2 && Orientation(polygon[i0], polygon[i1], polygon[i]) == 1 &&
                    Orientation(polygon[i1], polygon[i2], polygon[i]) == 1 &&
                    Orientation(polygon[i2], polygon[i0], polygon[i]) == 1)
                    return true;
            return false;
        };
        // Point 0 anchors each pass and is never tested as the middle of a corner, so it survives
        // until the end.
        std::vector<int> kept{0};
        int prev = 0;
        for (int cur = 1; cur < n; ++cur)
        {
            const int next = (cur + 1) % n;
            // After a clip or a drop prev stays where it is, so the next corner is measured
            // against the outline without the removed point.
            const int orientation = Orientation(polygon[prev], polygon[cur], polygon[next]);
            if (orientation == 1 && !grid.ContainsVertex(prev, cur, next) &&
                !containsDropped(prev, cur, next))
            {
                // Translates positions in the current polygon back to the caller's numbering.
                result.push_back(original[prev]);
                result.push_back(original[cur]);
                result.push_back(original[next]);
            }
            else if (orientation != 0)
            {
                kept.push_back(cur);
                prev = cur;
            }
            else
                dropped.push_back(cur);
        }
        if (kept.size() < 3)
            return result;
        // Every clip or drop leaves kept shorter than n, so the loop must end. An equal size means
        // the next pass would repeat this one forever; triangles clipped earlier are discarded
        // too.
        if (static_cast<int>(kept.size()) == n)
        {
            Engine::Log::Error("Triangulator: a pass over " + std::to_string(n) +
                               " points clipped and dropped nothing; the outline is counter-clockwise or "
                               "self-intersecting (it must run clockwise in the XY plane), or a vertex lies "
                               "exactly on a diagonal the passes would clip along");
            return {};
        }
        std::vector<Vector3> next(kept.size());
        std::vector<int> nextOriginal(kept.size());
        for (std::size_t k = 0; k < kept.size(); ++k)
        {
            // Both arrays are compacted in step. Keeping positions {0, 2, 5} of original {0, 3, 4,
            // 7, 8, 9} gives {0, 4, 9}, still the caller's indices after several passes.
            next[k] = polygon[kept[k]];
            nextOriginal[k] = original[kept[k]];
        }
        polygon = std::move(next);
        original = std::move(nextOriginal);
    }
}

int Triangulator::Orientation(const Vector3& v0, const Vector3& v1, const Vector3& v2)
{
    // For (0,0), (0,1), (1,1) this is 1 * 1 - 0 * 0 = 1, a clockwise turn. The sign is taken
    // without a tolerance, so only an exact 0 counts as collinear.
    const float value = (v2.x - v1.x) * (v1.y - v0.y) - (v2.y - v1.y) * (v1.x - v0.x);
    return value > 0.0f ? 1 : (value < 0.0f ? -1 : 0);
}

bool Triangulator::ClockWise(const Vector3& v0, const Vector3& v1, const Vector3& v2)
{
    return Orientation(v0, v1, v2) == 1;
}

bool Triangulator::ContainsVertex(const std::vector<Vector3>& vertices, int i0, int i1, int i2)
{
    const int count = static_cast<int>(vertices.size());
    for (int i = 0; i < count; ++i)
    {
        if (i == i0 || i == i1 || i == i2)
            continue;
        const Vector3& p = vertices[i];
        // Inside means on the clockwise side of all three edges, which presumes that the corner
        // itself runs clockwise.
        if (Orientation(vertices[i0], vertices[i1], p) == 1 &&
            Orientation(vertices[i1], vertices[i2], p) == 1 &&
            Orientation(vertices[i2], vertices[i0], p) == 1)
            return true;
    }
    return false;
}

} // namespace VazeZavOzur::Geometry::Triangulation
