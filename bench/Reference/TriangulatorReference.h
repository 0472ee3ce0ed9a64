#pragma once

// Direct transcription of the written ear-clipping passes: recursive, with the inside test scanning every
// point of the pass's polygon. Kept as the yardstick for the library's triangulator (same output, faster).

#include "VazeZavOzur/Geometry/Triangulation/Triangulator.h"

#include <vector>

namespace TechArtReference
{

inline std::vector<int> TriangulateReference(const std::vector<Engine::Vector3>& vertices)
{
    using VazeZavOzur::Geometry::Triangulation::Triangulator;
    const int n = static_cast<int>(vertices.size());
    std::vector<int> kept{0};
    int prev = 0;
    std::vector<int> result;
    for (int cur = 1; cur < n; ++cur)
    {
        const int next = (cur + 1) % n;
        const int o = Triangulator::Orientation(vertices[prev], vertices[cur], vertices[next]);
        if (o == 1 && !Triangulator::ContainsVertex(vertices, prev, cur, next))
        {
            result.push_back(prev);
            result.push_back(cur);
            result.push_back(next);
        }
        else if (o == 0)
        {
        }
        else
        {
            kept.push_back(cur);
            prev = cur;
        }
    }
    if (kept.size() < 3)
        return result;
    // The written form recurses for ever here; the yardstick stops so that a bad input cannot hang a run.
    if (static_cast<int>(kept.size()) == n)
        return {};
    std::vector<Engine::Vector3> polygon;
    polygon.reserve(kept.size());
    for (int k : kept)
        polygon.push_back(vertices[k]);
    for (int r : TriangulateReference(polygon))
        result.push_back(kept[r]);
    return result;
}

} // namespace TechArtReference
