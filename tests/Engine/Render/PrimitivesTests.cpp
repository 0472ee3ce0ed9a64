/*
 * Checks the geometry of the built-in meshes. The first test walks every triangle and vertex of
 * one mesh per shape, comparing winding with the stored normals and checking normal lengths and
 * texture coordinates. The second compares bounding boxes with the sizes asked for.
 */
#include "Engine/Render/Primitives.h"

#include <gtest/gtest.h>

namespace
{
using namespace Engine;

// Every triangle must wind clockwise seen from outside (the face normal by the mesh's own rule
// agrees with the authored normals), or culling would hide the outside; none may be degenerate.
TEST(Primitives, TrianglesFaceOutwardWithUnitNormalsAndUvsInRange)
{
    const std::pair<const char*, std::shared_ptr<Mesh>> meshes[] = {
        {"cube", Primitives::Cube(2.0f)},
        {"sphere", Primitives::Sphere(1.0f, 12, 6)},
        {"plane", Primitives::Plane(4.0f, 2.0f, 3)},
        {"cylinder", Primitives::Cylinder(0.5f, 2.0f, 10)},
        {"torus", Primitives::Torus(1.0f, 0.3f, 12, 8)},
    };
    for (const auto& [name, mesh] : meshes)
    {
        SCOPED_TRACE(name);
        ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
        ASSERT_EQ(mesh->uv[0].size(), mesh->vertices.size());
        const auto& triangles = mesh->GetTriangles();
        ASSERT_FALSE(triangles.empty());
        // Faults are counted and checked once per mesh, so a wrongly wound shape gives one failure
        // with a total instead of one per triangle.
        int inward = 0;
        int degenerate = 0;
        for (std::size_t i = 0; i < triangles.size(); i += 3)
        {
            const Vector3 a = mesh->vertices[triangles[i]];
            const Vector3 b = mesh->vertices[triangles[i + 1]];
            const Vector3 c = mesh->vertices[triangles[i + 2]];
            const Vector3 face = glm::cross(b - a, c - a);
            // The cross product's length is twice the triangle's area. Near zero it has no usable
            // direction, so the winding check is skipped.
            if (glm::length(face) < 1e-9f)
            {
                ++degenerate;
                continue;
            }
            // The sum points roughly along the average corner normal; only the sign of the dot
            // product matters, so it is not normalised.
            const Vector3 authored = mesh->normals[triangles[i]] + mesh->normals[triangles[i + 1]] +
                                     mesh->normals[triangles[i + 2]];
            if (glm::dot(face, authored) <= 0.0f)
                ++inward;
        }
        EXPECT_EQ(inward, 0);
        EXPECT_EQ(degenerate, 0);
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
        {
            EXPECT_NEAR(glm::length(mesh->normals[i]), 1.0f, 1e-4f);
            EXPECT_GE(mesh->uv[0][i].x, 0.0f);
            EXPECT_LE(mesh->uv[0][i].x, 1.0f);
            EXPECT_GE(mesh->uv[0][i].y, 0.0f);
            EXPECT_LE(mesh->uv[0][i].y, 1.0f);
        }
    }
}

TEST(Primitives, BoundsMatchTheRequestedSize)
{
    EXPECT_EQ(Primitives::Cube(2.0f)->GetBounds().size, Vector3(2.0f));
    const Bounds sphere = Primitives::Sphere(0.5f)->GetBounds();
    EXPECT_NEAR(sphere.size.y, 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(sphere.center), 0.0f, 1e-5f);
    EXPECT_NEAR(Primitives::Cylinder(0.5f, 3.0f)->GetBounds().size.y, 3.0f, 1e-5f);
    const Bounds plane = Primitives::Plane(4.0f, 2.0f)->GetBounds();
    EXPECT_NEAR(plane.size.x, 4.0f, 1e-5f);
    EXPECT_NEAR(plane.size.z, 2.0f, 1e-5f);
    // The full width is twice the ring radius plus the tube radius: 2 * (1.0 + 0.25) = 2.5.
    EXPECT_NEAR(Primitives::Torus(1.0f, 0.25f)->GetBounds().size.x, 2.5f, 1e-3f);
}

} // namespace
