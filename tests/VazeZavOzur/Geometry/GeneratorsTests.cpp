/*
 * Generates planes and flame rings into a mesh filter and checks vertices, indices, UVs and names
 * against hand-worked values. The generators write to the MeshFilter on their own object, so the
 * fixture adds it first and tests read the result back through it. Fields are set directly,
 * followed by Generate or UpdateMesh, or by OnValidate where the handling of bad settings matters.
 * A separate test covers points spread over a sphere, which needs no scene object.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/MeshFilter.h"
#include "Support/LogCapture.h"
#include "VazeZavOzur/Extensions/Math/DistributionTest.h"
#include "VazeZavOzur/Extensions/Math/EvenSphereDistribution.h"
#include "VazeZavOzur/Geometry/Generators/GasFireGenerator.h"
#include "VazeZavOzur/Geometry/Generators/PlaneGenerator.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

using Engine::Vector3;
using Engine::Vector4;
using VazeZavOzur::Extensions::Math::EvenSphereDistribution;
using VazeZavOzur::Geometry::Generators::GasFireGenerator;
using VazeZavOzur::Geometry::Generators::PlaneGenerator;

class GeneratorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object = Engine::SceneObject::Create("generated");
        filter = &object->AddComponent<Engine::MeshFilter>();
    }

    Engine::Runtime runtime;
    Engine::SceneObject* object = nullptr;
    Engine::MeshFilter* filter = nullptr;
};

TEST_F(GeneratorsTest, PlaneGridAndNaming)
{
    struct Case
    {
        Engine::Vector2 size;
        std::vector<float> columns;
        std::vector<float> rows;
        const char* name;
    };
    const Case cases[] = {
        // The name rounds midpoints away from zero.
        {{0.25f, 2.25f}, {-0.125f, 0.125f}, {1.125f, 0.125f, -0.875f, -1.125f}, "Plane 0.3x2.3"},
        {{2, 1}, {-1, 0, 1}, {0.5f, -0.5f}, "Plane 2.0x1.0"},
        // The last cell is clamped to the edge, half as wide.
        {{2.5f, 1}, {-1.25f, -0.25f, 0.75f, 1.25f}, {0.5f, -0.5f}, "Plane 2.5x1.0"},
    };
    auto& plane = object->AddComponent<PlaneGenerator>();
    for (const auto& c : cases)
    {
        plane.size = c.size;
        plane.Generate();
        const auto& mesh = *filter->GetMesh();
        EXPECT_EQ(mesh.name, c.name);
        const std::size_t w = c.columns.size();
        ASSERT_EQ(mesh.vertices.size(), w * c.rows.size()) << c.name;
        // Vertices are stored row by row, so column i of row j is at j * w + i.
        for (std::size_t j = 0; j < c.rows.size(); ++j)
            for (std::size_t i = 0; i < w; ++i)
                EXPECT_EQ(mesh.vertices[j * w + i], Vector3(c.columns[i], 0, c.rows[j])) << c.name;
        // Two triangles per cell: the first case has 2 columns and 4 rows, so 6 * 1 * 3 = 18
        // indices.
        EXPECT_EQ(mesh.GetTriangles(0).size(), 6 * (w - 1) * (c.rows.size() - 1));
        EXPECT_EQ(mesh.normals, std::vector<Vector3>(mesh.vertices.size(), Vector3(0, 1, 0)));
    }
    // UVs run from (0, 0) at the first corner to (1, 1) at the last; rows advance towards -z.
    const auto& mesh = *filter->GetMesh();
    EXPECT_EQ(mesh.uv[0].front(), Vector4(0, 0, 0, 0));
    EXPECT_EQ(mesh.uv[0].back(), Vector4(1, 1, 0, 0));
    // The last case has 4 columns, so vertex 4 lies below vertex 0 in the next row. The order 0,
    // 1, 4 matches the upward normal.
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.GetTriangles(0).begin(), mesh.GetTriangles(0).begin() + 6),
              (std::vector<std::uint32_t>{0, 1, 4, 1, 5, 4}));
}

TEST_F(GeneratorsTest, FlatEdgeKeepsTheBorderInPlace)
{
    auto& plane = object->AddComponent<PlaneGenerator>();
    // Gives 5 x 4 vertices, of which 3 x 2 are inside the border and free to move both ways.
    plane.size = {4, 3};
    plane.randomizeVertices = true;
    plane.value = 0.5f;
    for (bool perlin : {false, true})
    {
        plane.usePerlinNoise = perlin;
        plane.perlinNoiseScale = 1.37f;
        plane.perlinNoiseOffset = 0.21f;
        plane.flatEdge = true;
        plane.Generate();
        // Copied, because the next Generate changes what the filter holds.
        const auto jittered = filter->GetMesh()->vertices;
        plane.randomizeVertices = false;
        plane.Generate();
        const auto straight = filter->GetMesh()->vertices;
        // Switched back on for the second pass, which uses Perlin noise.
        plane.randomizeVertices = true;
        int moved = 0;
        for (int j = 0; j <= 3; ++j)
            for (int i = 0; i <= 4; ++i)
            {
                const std::size_t k = static_cast<std::size_t>(j * 5 + i);
                const bool border = i == 0 || i == 4 || j == 0 || j == 3;
                if (border)
                {
                    // Corners stay; edge vertices may slide along their edge only.
                    if (i == 0 || i == 4)
                    {
                        EXPECT_EQ(jittered[k].x, straight[k].x) << perlin << " " << i << "," << j;
                    }
                    if (j == 0 || j == 3)
                    {
                        EXPECT_EQ(jittered[k].z, straight[k].z) << perlin << " " << i << "," << j;
                    }
                }
                else if (jittered[k] != straight[k])
                    ++moved;
            }
        // The border checks would also pass if nothing had been jittered, so at least one inner
        // vertex has to move.
        EXPECT_GT(moved, 0) << perlin;
    }
}

TEST_F(GeneratorsTest, ZeroSizes)
{
    auto& plane = object->AddComponent<PlaneGenerator>();
    plane.size = {0, 0};
    plane.segmentSize = {0, 0};
    // OnValidate replaces an all-zero size by 1 x 1 and rebuilds the mesh. Generate alone does
    // not, so the size of {2, 0} below keeps its zero depth.
    plane.OnValidate();
    EXPECT_EQ(plane.size, Engine::Vector2(1, 1));
    EXPECT_EQ(plane.segmentSize, Engine::Vector2(1, 1));
    EXPECT_EQ(filter->GetMesh()->vertices.size(), 4u);

    // A plane of no depth is one row of vertices without triangles.
    plane.size = {2, 0};
    plane.Generate();
    {
        const auto& mesh = *filter->GetMesh();
        EXPECT_EQ(mesh.name, "Plane 2.0x0.0");
        EXPECT_EQ(mesh.vertices, (std::vector<Vector3>{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}));
        EXPECT_TRUE(mesh.GetTriangles(0).empty());
        // With a single row there is no depth to divide by, and the second UV coordinate stays 0.
        EXPECT_EQ(mesh.uv[0][2], Vector4(1, 0, 0, 0));
    }

    // A segment size of 0 on one axis would divide by zero: it is treated as 1.
    plane.size = {2, 1};
    plane.segmentSize = {0, 0.5f};
    TestSupport::LogCapture log;
    plane.Generate();
    EXPECT_TRUE(log.ContainsError("a segment width of 0 is treated as 1"));
    const auto& mesh = *filter->GetMesh();
    // Width 2 in steps of 1 and depth 1 in steps of 0.5 both give 3 lines of vertices.
    EXPECT_EQ(mesh.vertices.size(), 3u * 3u);
    for (const auto& uv : mesh.uv[0])
        EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
}

TEST_F(GeneratorsTest, FlameRingPlacesQuadsThroughUvSetOne)
{
    auto& fire = object->AddComponent<GasFireGenerator>();
    // Loads the default settings that the numbers below rely on: five quads, with 4 vertices and 6
    // indices each.
    fire.Reset();
    fire.UpdateMesh();
    const auto& mesh = *filter->GetMesh();
    EXPECT_EQ(mesh.vertices.size(), 20u);
    EXPECT_EQ(mesh.GetTriangles(0).size(), 30u);
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.GetTriangles(0).begin() + 6, mesh.GetTriangles(0).begin() + 12),
              (std::vector<std::uint32_t>{4, 6, 5, 4, 7, 6}));
    // Corners stay around each quad's own base; the ring position is in UV set 1.
    EXPECT_EQ(mesh.vertices[4], Vector3(-0.5f, 1, 0));
    // Five quads stand 360 / 5 = 72 degrees apart, so vertices 4 to 7, the second quad, sit at one
    // step. The angle runs from +z towards +x, hence sine for x and cosine for z.
    const float angle = 72.0f * Engine::Math::Deg2Rad;
    for (int corner = 4; corner < 8; ++corner)
    {
        EXPECT_NEAR(mesh.uv[1][corner].x, std::sin(angle), 1e-6f);
        EXPECT_EQ(mesh.uv[1][corner].y, 0.0f);
        EXPECT_NEAR(mesh.uv[1][corner].z, std::cos(angle), 1e-6f);
        EXPECT_EQ(mesh.uv[1][corner].w, 1.0f);
    }
    EXPECT_EQ(mesh.uv[0][5], Vector4(0, 0, 0, 0));
    // The zero depth scale flattens every normal.
    EXPECT_EQ(mesh.normals[0], Vector3(0.0f));

    // A count of zero or less has to clear the mesh, not keep the earlier ring of 20 vertices.
    for (int segments : {0, -2})
    {
        fire.segments = segments;
        fire.OnValidate();
        EXPECT_TRUE(filter->GetMesh()->vertices.empty()) << segments;
        EXPECT_TRUE(filter->GetMesh()->GetTriangles(0).empty()) << segments;
    }
}

TEST(EvenSphereDistributionTests, SpiralFromPoleToPole)
{
    const float phi = 6.2831855f * 0.618003f;
    // Heights run evenly from +radius to -radius, so the middle one of three points lies at z = 0
    // on a circle of the full radius 2, turned by one step of phi.
    const Vector3 equator = EvenSphereDistribution::Calculate(3, 1, 2);
    EXPECT_NEAR(equator.x, 2 * std::cos(phi), 1e-5f);
    EXPECT_NEAR(equator.y, 2 * std::sin(phi), 1e-5f);
    EXPECT_NEAR(equator.z, 0.0f, 1e-5f);
    // A single point has no step between poles, and the result is the centre instead of a division
    // by zero.
    EXPECT_EQ(EvenSphereDistribution::Calculate(1, 0, 5), Vector3(0.0f));
    EXPECT_EQ(EvenSphereDistribution::Calculate(10, 0, 3), Vector3(0, 0, 3));
    const Vector3 south = EvenSphereDistribution::Calculate(10, 9, 3);
    EXPECT_NEAR(south.z, -3.0f, 1e-6f);
    VazeZavOzur::Extensions::Math::DistributionTest preview;
    preview.count = 50;
    preview.radius = 2.0f;
    const auto points = preview.Points();
    ASSERT_EQ(points.size(), 50u);
    // Wherever a point lies on the spiral, its distance from the centre has to be the radius.
    for (const auto& p : points)
        EXPECT_NEAR(glm::length(p), 2.0f, 1e-5f);
}

} // namespace
