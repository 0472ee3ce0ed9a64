/*
 * Tests a convex hull builder in two ways: by properties of the mesh it returns, and by comparing
 * its triangle search with a reference search. Execute cleans the caller's point list in place,
 * dropping duplicates and non-finite points, and then builds the mesh. The comparison skips
 * Execute and calls MergeCloseVertices and ShellTriangles itself, so both searches work on the
 * same cleaned list. The clouds include flat, collinear, near-duplicate and far-off points, where
 * rounding matters most.
 */
#include "../../../bench/Reference/ConvexerReference.h"
#include "../../../bench/Reference/GeometryTestClouds.h"
#include "Support/LogCapture.h"
#include "VazeZavOzur/Extensions/Math/EvenSphereDistribution.h"
#include "VazeZavOzur/Geometry/Utils/Convexer.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <random>

namespace
{

using Engine::Vector3;
using VazeZavOzur::Geometry::Utils::Convexer;

// A cube of side 2 around the origin, with x changing fastest, then y, then z. Tests compare whole
// lists against it, so the order matters.
std::vector<Vector3> CubeCorners()
{
    return {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1},
            {-1, -1, 1},  {1, -1, 1},  {-1, 1, 1},  {1, 1, 1}};
}

TEST(ConvexerTests, CubeHullFacesOutwardWithOverlappingTrianglesPerFace)
{
    std::vector<Vector3> points = CubeCorners();
    const auto corners = points;
    points.insert(points.end(), corners.begin(), corners.begin() + 3); // duplicates
    const auto mesh = Convexer::Execute(points);
    // Execute removed the three repeated corners from the caller's own list and kept the order of
    // the rest.
    EXPECT_EQ(points, corners);

    const auto& triangles = mesh->GetTriangles(0);
    ASSERT_FALSE(triangles.empty());
    // Triangles share no vertices, which lets each one carry its own flat normal. Indices
    // therefore simply count up.
    ASSERT_EQ(mesh->vertices.size(), triangles.size());
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    int perFace[6] = {};
    for (std::size_t t = 0; t < triangles.size(); t += 3)
    {
        EXPECT_EQ(triangles[t], t);
        const Vector3 p = mesh->vertices[t];
        const Vector3 q = mesh->vertices[t + 1];
        const Vector3 r = mesh->vertices[t + 2];
        const Vector3 centroid = (p + q + r) / 3.0f;
        const Vector3 normal = mesh->normals[t];
        EXPECT_EQ(mesh->normals[t + 1], normal);
        // On this cube a face triangle's centroid lies 1 unit along the outward normal, so the dot
        // product is about 1, or about -1 if the triangle faces inward.
        EXPECT_GT(glm::dot(normal, centroid), 0.5f) << "triangle " << t / 3 << " faces inward";
        // Each triangle lies on one face: the axis where all three corners agree.
        for (int axis = 0; axis < 3; ++axis)
            if (p[axis] == q[axis] && q[axis] == r[axis])
                ++perFace[axis * 2 + (p[axis] > 0 ? 1 : 0)];
    }
    // Two triangles are the least that cover a square. More are allowed, since different triples
    // of its four corners can overlap.
    for (int face = 0; face < 6; ++face)
        EXPECT_GE(perFace[face], 2) << "face " << face;
    // The sum matches only if the triangles lie on one face each. One that cut through the cube
    // would be counted on no face and make the total too small.
    int total = 0;
    for (int count : perFace)
        total += count;
    EXPECT_EQ(total * 3, static_cast<int>(triangles.size()));
}

TEST(ConvexerTests, MergeCloseVerticesKeepsFirstOccurrences)
{
    // 0.0 and -0.0 compare equal and merge, while a difference of 0.0001 is enough to keep a
    // point.
    std::vector<Vector3> points = {{1, 1, 1},    {2, 2, 2},     {1, 1, 1},
                                   {0.0f, 0, 0}, {-0.0f, 0, 0}, {2, 2, 2.0001f}};
    Convexer::MergeCloseVertices(points);
    EXPECT_EQ(points, (std::vector<Vector3>{{1, 1, 1}, {2, 2, 2}, {0, 0, 0}, {2, 2, 2.0001f}}));
}

TEST(ConvexerTests, NonFinitePointsAreLeftOutWithAnError)
{
    std::vector<Vector3> points = CubeCorners();
    points.emplace_back(NAN, 0.0f, 0.0f);
    points.emplace_back(0.0f, INFINITY, 0.0f);
    TestSupport::LogCapture log;
    const auto mesh = Convexer::Execute(points);
    EXPECT_TRUE(log.ContainsError("non-finite"));
    EXPECT_EQ(points, CubeCorners());
    std::vector<Vector3> clean = CubeCorners();
    // The bad points must leave no trace: the mesh equals the one built from the plain cube.
    EXPECT_EQ(mesh->vertices, Convexer::Execute(clean)->vertices);
}

// Collects named clouds that are hard for a plane test. The name appears in the failure message.
std::vector<std::pair<std::string, std::vector<Vector3>>> SpecialClouds()
{
    std::vector<std::pair<std::string, std::vector<Vector3>>> clouds;
    auto withInterior = CubeCorners();
    for (const auto& p : GeometryTestClouds::CubeCloud(30, 7))
        withInterior.push_back(p * 0.9f);
    clouds.emplace_back("cube with interior points", withInterior);

    std::vector<Vector3> grid;
    for (int x = 0; x < 5; ++x)
        for (int z = 0; z < 5; ++z)
            grid.emplace_back(x * 0.5f, 0.25f, z * 0.5f);
    clouds.emplace_back("flat grid", grid);

    // Flat but not on an axis plane, so its points lie off the plane by rounding.
    auto tilted = GeometryTestClouds::CubeCloud(40, 17);
    for (auto& p : tilted)
        p.z = 0.3f * p.x - 0.2f * p.y + 0.1f;
    clouds.emplace_back("tilted flat cloud", tilted);
    clouds.emplace_back("sole outline", GeometryTestClouds::ClockwiseSole(60, 0.05f));

    std::vector<Vector3> line;
    for (int i = 0; i < 12; ++i)
        line.emplace_back(i * 0.1f, i * 0.2f, i * 0.3f);
    // These two points lie off the line, so the cloud has volume while most of its triples are
    // collinear or nearly so.
    line.emplace_back(1.0f, 0.0f, 0.0f);
    line.emplace_back(0.0f, 0.0f, 1.0f);
    clouds.emplace_back("points on a line", line);

    auto clusters = GeometryTestClouds::CubeCloud(25, 11);
    // The bound stays at the original 25, so the appended copies are not copied again. Every third
    // point gets a twin a few millionths away.
    for (int i = 0; i < 25; i += 3)
        clusters.push_back(clusters[i] + Vector3(3e-6f, -2e-6f, 1e-6f));
    clouds.emplace_back("near-duplicate pairs", clusters);

    auto far = GeometryTestClouds::CubeCloud(40, 13);
    // Floats near 2000 are about 0.0001 apart, so the shifted coordinates are rounded far more
    // coarsely than those around the origin.
    for (auto& p : far)
        p = p * 50.0f + Vector3(1000.0f, -2000.0f, 500.0f);
    clouds.emplace_back("large offset coordinates", far);

    std::vector<Vector3> sphere;
    for (int i = 0; i < 50; ++i)
        sphere.push_back(VazeZavOzur::Extensions::Math::EvenSphereDistribution::Calculate(50, i, 2.0f));
    clouds.emplace_back("points on a sphere", sphere);

    // Corners of randomly placed, turned and scaled cubes, as the editor's test component makes them.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Vector3> cubes;
    for (int copy = 0; copy < 10; ++copy)
    {
        const Vector3 position(unit(random) * 2 - 1, unit(random) * 2 - 1, unit(random) * 2 - 1);
        const Engine::Quaternion rotation(
            glm::radians(Vector3(unit(random), unit(random), unit(random)) * 360.0f));
        const float scale = 1.0f + unit(random);
        for (const auto& corner : CubeCorners())
            cubes.push_back(position + rotation * (corner * 0.5f * scale));
    }
    clouds.emplace_back("turned cubes", cubes);
    return clouds;
}

TEST(ConvexerTests, MatchesTheWrittenSearchExactly)
{
    auto clouds = SpecialClouds();
    for (unsigned seed = 1; seed <= 8; ++seed)
    {
        // Counts run from 22 to 106 in steps of 12.
        const int count = 10 + 12 * static_cast<int>(seed);
        const std::string suffix = " " + std::to_string(count);
        clouds.emplace_back("random cloud" + suffix, GeometryTestClouds::CubeCloud(count, seed));
        // The clouds meshes give: every point on the shell, flat faces, collinear runs.
        clouds.emplace_back("sphere surface" + suffix, GeometryTestClouds::SphereSurface(count, seed));
        clouds.emplace_back("lofted rings" + suffix, GeometryTestClouds::LoftedRings(count));
        clouds.emplace_back("extruded sole" + suffix, GeometryTestClouds::ExtrudedSole(count));
    }
    // Larger shells, where pair depths come from the plane lists and thin triples from narrow windows.
    clouds.emplace_back("sphere surface 140", GeometryTestClouds::SphereSurface(140, 21));
    clouds.emplace_back("lofted rings 140", GeometryTestClouds::LoftedRings(140));
    clouds.emplace_back("extruded sole 120", GeometryTestClouds::ExtrudedSole(120));
    for (auto& [name, cloud] : clouds)
    {
        Convexer::MergeCloseVertices(cloud);
        const auto expected = TechArtReference::ShellTrianglesReference(cloud);
        // Without this check, two empty results would count as a match.
        EXPECT_FALSE(expected.empty()) << name;
        EXPECT_EQ(Convexer::ShellTriangles(cloud), expected) << name;
    }
}

} // namespace
