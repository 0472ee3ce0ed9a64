/*
 * Builds meshes piece by piece in SimpleMesh and checks the two things a caller has to get right:
 * when triangles are added relative to vertices, and the order in which UV channels are opened.
 * The last test converts the result into an engine mesh that already holds other data.
 */
#include "Support/LogCapture.h"
#include "VazeZavOzur/Geometry/Data/SimpleMesh.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Vector3;
using Engine::Vector4;
using VazeZavOzur::Geometry::Data::SimpleMesh;

TEST(SimpleMeshTests, RelativeTrianglesFollowTheVertexCount)
{
    SimpleMesh mesh("piece");
    const std::vector<Vector3> four(4, Vector3(0.0f));
    mesh.AddVertices(four);
    const std::vector<int> tri = {0, 1, 2};
    // With false the indices are offset by the current vertex count, here 4, so they point at
    // vertices still to be added. With true they are taken as they are.
    mesh.AddTris(tri, false);
    mesh.AddTris(tri, true);
    EXPECT_EQ(mesh.Tris(), (std::vector<std::uint32_t>{4, 5, 6, 0, 1, 2}));
    EXPECT_EQ(mesh.VCount(), 4);
}

TEST(SimpleMeshTests, UvChannelsOpenInOrder)
{
    SimpleMesh mesh("uv");
    const std::vector<Vector4> a = {{1, 2, 3, 4}};
    EXPECT_TRUE(mesh.AddUV(a, 0));
    // A second call on an open channel appends to it, which is why channel 0 ends up with two
    // entries.
    EXPECT_TRUE(mesh.AddUV(a, 0));
    EXPECT_TRUE(mesh.AddUV(a, 1));
    TestSupport::LogCapture log;
    // Channels 0 and 1 are open, so 2 would be next; 3 would leave a gap.
    EXPECT_FALSE(mesh.AddUV(a, 3));
    EXPECT_FALSE(mesh.AddUV(a, -1));
    EXPECT_TRUE(log.ContainsError("channels are filled in order"));
    EXPECT_EQ(mesh.UVCount(), 2);
    EXPECT_EQ(mesh.GetUV(0).size(), 2u);
    EXPECT_TRUE(mesh.GetUV(2).empty());
}

TEST(SimpleMeshTests, ToMeshReplacesTheTargetsContent)
{
    SimpleMesh mesh("built");
    const std::vector<Vector3> vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const std::vector<Vector3> normals(3, Vector3(0, 0, -1));
    const std::vector<int> tris = {0, 1, 2};
    const std::vector<Vector4> uv0(3, Vector4(0.5f));
    const std::vector<Vector4> uv1(3, Vector4(1.0f));
    // Added before the vertices, while the count is 0, so the indices stay 0, 1, 2. After them
    // they would become 3, 4, 5.
    mesh.AddTris(tris, false);
    mesh.AddVertices(vertices);
    mesh.AddNormals(normals);
    mesh.AddUV(uv0, 0);
    mesh.AddUV(uv1, 1);

    auto target = std::make_shared<Engine::Mesh>();
    // Leftovers of a larger mesh: nine vertices, colours and a UV channel the new content does not
    // use. None may survive.
    target->vertices.assign(9, Vector3(5.0f));
    target->colors.assign(9, Engine::Color::Black());
    target->uv[3].assign(9, Vector4(2.0f));
    const auto result = mesh.ToMesh(target);
    // The given mesh is filled in place and handed back.
    EXPECT_EQ(result, target);
    EXPECT_EQ(result->name, "built");
    EXPECT_EQ(result->vertices, vertices);
    EXPECT_EQ(result->normals, normals);
    EXPECT_EQ(result->GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(result->colors.empty()); // no colours were added, so none are set
    EXPECT_EQ(result->uv[0], uv0);
    EXPECT_EQ(result->uv[1], uv1);
    EXPECT_TRUE(result->uv[3].empty());
    // Without a target a mesh is still returned, and the earlier conversion does not prevent a
    // second one.
    EXPECT_NE(mesh.ToMesh(), nullptr);
}

} // namespace
