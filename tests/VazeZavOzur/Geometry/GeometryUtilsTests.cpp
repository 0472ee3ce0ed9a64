/*
 * Feeds small hand-made meshes to two static helpers, one that writes UVs from world positions and
 * one that decides whether a blade cuts a model. Both take transforms, so the fixture supplies a
 * runtime for the scene objects. The expected values can be worked out by hand from the vertices
 * and the transforms.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Support/LogCapture.h"
#include "VazeZavOzur/Geometry/Utils/DepthIntersection.h"
#include "VazeZavOzur/Geometry/Utils/UVRectMapper.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Vector3;
using Engine::Vector4;
using VazeZavOzur::Geometry::Utils::DepthIntersection;
using VazeZavOzur::Geometry::Utils::UVRectMapper;

class GeometryUtilsTest : public ::testing::Test
{
protected:
    Engine::Runtime runtime;
};

TEST_F(GeometryUtilsTest, UvRectMapperProjectsWorldXzOntoTheRectangle)
{
    auto* object = Engine::SceneObject::Create("surface");
    object->GetTransform().SetPosition({0, 7, 0});
    // The height of 7 must have no effect, while the z scale of 2 must: the UVs come from world
    // positions, not from the mesh's own.
    object->GetTransform().SetLocalScale({1, 1, 2});
    Engine::Mesh mesh;
    mesh.vertices = {{0, 0, 2.5f}, {-5, 3, -2.5f}, {5, 0, 0}};
    // Filled with 9 so that a component left unwritten shows up; the last two must become 0.
    mesh.uv[0].assign(3, Vector4(9.0f));
    ASSERT_TRUE(UVRectMapper::Map(object->GetTransform(), mesh, {-5, -5, 10, 10}));
    // (0, 7, 5) in the world.
    EXPECT_EQ(mesh.uv[0][0], Vector4(0.5f, 1.0f, 0, 0));
    // World (-5, 10, -5) is the rectangle's lower corner, hence (0, 0). The next vertex is at
    // world x 5, z 0, which gives (10 / 10, 5 / 10).
    EXPECT_EQ(mesh.uv[0][1], Vector4(0.0f, 0.0f, 0, 0));
    EXPECT_EQ(mesh.uv[0][2], Vector4(1.0f, 0.5f, 0, 0));
}

TEST_F(GeometryUtilsTest, UvRectMapperRefusesMeshesItCannotMap)
{
    auto* object = Engine::SceneObject::Create("surface");
    Engine::Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 1}};
    // One UV for two vertices, a mismatch that has to be refused.
    mesh.uv[0] = {Vector4(3.0f)};
    TestSupport::LogCapture log;
    EXPECT_FALSE(UVRectMapper::Map(object->GetTransform(), mesh, {0, 0, 1, 1}));
    EXPECT_TRUE(log.ContainsError("1 UVs in channel 0 for 2 vertices"));
    mesh.uv[0].push_back(Vector4(3.0f));
    // The counts match now, but a rectangle of width 0 would mean dividing by zero.
    EXPECT_FALSE(UVRectMapper::Map(object->GetTransform(), mesh, {0, 0, 0, 1}));
    // Neither refusal may have touched the UVs.
    EXPECT_EQ(mesh.uv[0], std::vector<Vector4>(2, Vector4(3.0f)));
}

TEST_F(GeometryUtilsTest, DepthTestNeedsBothSidesWithinReach)
{
    auto* blade = Engine::SceneObject::Create("blade");
    auto* model = Engine::SceneObject::Create("model");
    blade->GetTransform().SetPosition({10, 0, 0});
    struct Case
    {
        const char* name;
        std::vector<Vector3> vertices; // model space; the model sits at the blade
        float depth;
        float maxDistance;
        bool pierces;
    };
    // A hit needs one vertex beyond the depth on either side of the blade, both within the
    // distance. In the third case -0.1 falls short of 0.2; in the last, (0.5, 0, 9) is about 9
    // away with a limit of 5.
    const Case cases[] = {
        {"both sides deeper", {{-0.5f, 0, 0}, {0.5f, 0, 0}}, 0.2f, 5.0f, true},
        {"one side only, however deep", {{0.1f, 0, 0}, {3.0f, 0, 0}, {4.0f, 1, 0}}, 0.0f, 100.0f, false},
        {"not deep enough", {{-0.1f, 0, 0}, {0.5f, 0, 0}}, 0.2f, 5.0f, false},
        {"the far side is out of reach", {{-0.5f, 0, 0}, {0.5f, 0, 9}}, 0.2f, 5.0f, false},
    };
    // Blade and model share a position away from the origin. In world space the first case has x
    // 9.5 and 10.5, both positive, so the sides come out right only relative to the blade.
    model->GetTransform().SetPosition({10, 0, 0});
    for (const auto& c : cases)
    {
        Engine::Mesh mesh;
        mesh.vertices = c.vertices;
        EXPECT_EQ(DepthIntersection::Intersect(blade->GetTransform(), model->GetTransform(), mesh, c.depth,
                                               c.maxDistance),
                  c.pierces)
            << c.name;
    }
    // The blade's own rotation decides which way is across: turned 90 degrees, x runs along the old z.
    blade->GetTransform().SetEulerAngles({0, 90, 0});
    Engine::Mesh mesh;
    // These two now lie along the blade's plane, so neither is on a side of it.
    mesh.vertices = {{-0.5f, 0, 0}, {0.5f, 0, 0}};
    EXPECT_FALSE(
        DepthIntersection::Intersect(blade->GetTransform(), model->GetTransform(), mesh, 0.2f, 5.0f));
    mesh.vertices = {{0, 0, -0.5f}, {0, 0, 0.5f}};
    EXPECT_TRUE(DepthIntersection::Intersect(blade->GetTransform(), model->GetTransform(), mesh, 0.2f, 5.0f));
}

} // namespace
