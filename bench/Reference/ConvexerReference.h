#pragma once

// Direct transcription of the written hull search: every ordered pair (b, c) for every a, each tested
// against every other point. Kept as the yardstick for the library's pruned search (same output, faster).

#include "VazeZavOzur/Geometry/Utils/Convexer.h"

#include <vector>

namespace TechArtReference
{

inline std::vector<VazeZavOzur::Geometry::Utils::Convexer::Triangle>
ShellTrianglesReference(const std::vector<Engine::Vector3>& vertices)
{
    using VazeZavOzur::Geometry::Utils::Convexer;
    std::vector<bool> complete(vertices.size(), false);
    std::vector<Convexer::Triangle> triangles;
    for (int a = 0; a < static_cast<int>(vertices.size()); ++a)
    {
        const auto found = Convexer::LookForTrianglesOnShell(vertices, a, complete);
        if (found.empty())
            continue;
        complete[a] = true;
        triangles.insert(triangles.end(), found.begin(), found.end());
    }
    return triangles;
}

} // namespace TechArtReference
