/*
 * Checks meshes that appear step by step along a path, stitches and a glue bead: the progress
 * decides how many triangles are shown, counted from the start of the path.
 */
#include "Content/Models/PathMesh.h"

#include <gtest/gtest.h>

namespace
{
using namespace Content::Models;
using Engine::Vector3;

TEST(PathMesh, ProgressShowsTheStepsAlongThePathInOrder)
{
    const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    const std::vector<Vector3> normals(3, Vector3(0, 1, 0));
    for (PathMesh mesh : {PathMesh::Stitches(path, normals, 0.1f), PathMesh::GlueBead(path, normals, 0.04f)})
    {
        // Taken before any progress is set, while the mesh still shows all its triangles.
        const auto all = mesh.SharedMesh()->GetTriangles(0).size();
        ASSERT_GT(mesh.Steps(), 10);
        EXPECT_EQ(all % 3, 0u);
        mesh.SetProgress(0.0f);
        EXPECT_TRUE(mesh.SharedMesh()->GetTriangles(0).empty());
        std::size_t previous = 0;
        float previousX = -1.0f;
        for (float t : {0.25f, 0.5f, 0.75f})
        {
            mesh.SetProgress(t);
            const auto& shown = mesh.SharedMesh()->GetTriangles(0);
            EXPECT_GT(shown.size(), previous);
            previous = shown.size();
            // The shown part grows from the start of the path.
            float reach = -1.0f;
            // The path runs along x and then along z, so x + z grows from 0 to 2 and measures how
            // far the shown part reaches, even round the corner.
            for (auto i : shown)
                reach = std::max(reach, mesh.SharedMesh()->vertices[i].x + mesh.SharedMesh()->vertices[i].z);
            EXPECT_GT(reach, previousX);
            previousX = reach;
        }
        // Progress above 1 is clamped, so 2 shows the full mesh and reads back as 1.
        mesh.SetProgress(2.0f);
        EXPECT_EQ(mesh.SharedMesh()->GetTriangles(0).size(), all);
        EXPECT_FLOAT_EQ(mesh.Progress(), 1.0f);
    }
}

TEST(PathMesh, ADegeneratePathGivesAnEmptyMesh)
{
    // A single point has no segment to follow.
    const std::vector<Vector3> one{{0, 0, 0}};
    PathMesh stitches = PathMesh::Stitches(one, {Vector3(0, 1, 0)});
    EXPECT_EQ(stitches.Steps(), 0);
    stitches.SetProgress(1.0f);
    EXPECT_TRUE(stitches.SharedMesh()->GetTriangles(0).empty());
    // Normals that do not match the points are refused rather than read past their end.
    EXPECT_EQ(PathMesh::GlueBead({{0, 0, 0}, {1, 0, 0}}, {Vector3(0, 1, 0)}).Steps(), 0);
}

} // namespace
