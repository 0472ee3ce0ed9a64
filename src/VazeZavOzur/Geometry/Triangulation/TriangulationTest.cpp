/*
 * Triangulates the outline formed by a list of transforms and shows the result in a mesh filter. A
 * missing filter or transform logs an error and returns before the filter's mesh is replaced.
 */
#include "VazeZavOzur/Geometry/Triangulation/TriangulationTest.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshFilter.h"
#include "VazeZavOzur/Geometry/Triangulation/Triangulator.h"

#include <memory>

namespace VazeZavOzur::Geometry::Triangulation
{

void TriangulationTest::Execute()
{
    if (!filter)
    {
        Engine::Log::Error("TriangulationTest: no mesh filter to show the triangulation in");
        return;
    }
    std::vector<Engine::Vector3> outline;
    for (const auto& transform : transforms)
    {
        if (!transform)
        {
            Engine::Log::Error("TriangulationTest: a transform of the outline is missing");
            return;
        }
        outline.push_back(transform->Position());
    }
    // The indices refer to outline positions, so the outline must become the mesh's vertices
    // unchanged. A failed triangulation returns no indices, and the filter then gets a mesh
    // without triangles.
    const std::vector<int> triangles = Triangulator::Execute(outline);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->vertices = outline;
    mesh->SetTriangles(std::vector<std::uint32_t>(triangles.begin(), triangles.end()), 0);
    mesh->RecalculateBounds();
    filter->SetMesh(std::move(mesh));
}

} // namespace VazeZavOzur::Geometry::Triangulation
