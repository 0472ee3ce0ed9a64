/*
 * Sets up three scene components by hand and calls their methods directly, without stepping
 * frames. The pattern is the same throughout: build objects in the fixture's runtime, assign the
 * component's public fields, call it, then read the resulting mesh or optional value. The
 * triangulation and hull tests go on to spoil one input and expect a logged error from a second
 * call.
 */
#include "Engine/Core/Resources.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Primitives.h"
#include "Support/LogCapture.h"
#include "VazeZavOzur/Extensions/Math/Random.h"
#include "VazeZavOzur/Geometry/Triangulation/TriangulationTest.h"
#include "VazeZavOzur/Geometry/Utils/ConvexerTest.h"
#include "VazeZavOzur/Geometry/Utils/DepthIntersectionTest.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Vector3;

class GeometryTestComponentsTest : public ::testing::Test
{
protected:
    // Templates are registered through static functions rather than on the runtime, so they are
    // removed here and cannot reach the next test.
    void TearDown() override { Engine::Resources::ClearTemplates(); }

    Engine::Runtime runtime;
};

TEST_F(GeometryTestComponentsTest, TriangulationTestMeshesTheOutlineOfItsTransforms)
{
    auto* object = Engine::SceneObject::Create("outline");
    auto& filter = object->AddComponent<Engine::MeshFilter>();
    auto& test = object->AddComponent<VazeZavOzur::Geometry::Triangulation::TriangulationTest>();
    test.filter = &filter;
    // The corners run clockwise seen with x to the right and y up, the winding the triangulation
    // needs.
    for (const Vector3& corner : {Vector3(0, 0, 1), Vector3(0, 1, 1), Vector3(1, 1, 1), Vector3(1, 0, 1)})
    {
        auto* point = Engine::SceneObject::Create("corner", &object->GetTransform());
        // The shift by 2 shows that the vertices come from the transforms: corner 1, (0, 1, 1),
        // must turn up as (2, 1, 1).
        point->GetTransform().SetPosition(corner + Vector3(2, 0, 0));
        test.transforms.emplace_back(&point->GetTransform());
    }
    test.Execute();
    ASSERT_NE(filter.GetMesh(), nullptr);
    EXPECT_EQ(filter.GetMesh()->vertices[1], Vector3(2, 1, 1));
    EXPECT_EQ(filter.GetMesh()->GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));

    // The list keeps its four entries, but the third now refers to a destroyed object. The next
    // run has to report that.
    Engine::Object::DestroyImmediate(&test.transforms[2]->GetSceneObject());
    TestSupport::LogCapture log;
    test.Execute();
    EXPECT_TRUE(log.ContainsError("a transform of the outline is missing"));
}

TEST_F(GeometryTestComponentsTest, ConvexerTestShowsTheHullOfScatteredCopies)
{
    Engine::Resources::RegisterTemplate("cube",
                                        [](Engine::Transform* parent)
                                        {
                                            auto* cube = Engine::SceneObject::Create("cube", parent);
                                            cube->AddComponent<Engine::MeshFilter>(
                                                Engine::Primitives::Cube());
                                            return cube;
                                        });
    auto* object = Engine::SceneObject::Create("hull");
    auto& filter = object->AddComponent<Engine::MeshFilter>();
    Engine::Di::DiContainer container("tech art");
    auto& test = container.InstantiateComponent<VazeZavOzur::Geometry::Utils::ConvexerTest>(*object);
    test.filter = &filter;
    test.count = 4;
    test.cube = "cube";
    // A fixed seed gives the same scatter on every run.
    VazeZavOzur::Extensions::Math::Random::SetSeed(3);
    // Counted after the hull object exists and before Generate, so copies left in the scene root
    // would raise the number.
    const auto roots = object->GetScene()->RootObjects().size();
    test.Generate();
    EXPECT_EQ(object->GetScene()->RootObjects().size(), roots); // the copies are gone at once
    const auto& mesh = *filter.GetMesh();
    // Without vertices the loop below would pass without checking anything.
    ASSERT_FALSE(mesh.vertices.empty());
    // Copies sit within 1 of the origin and reach at most 2 * sqrt(3) / 2 further.
    for (const auto& v : mesh.vertices)
        EXPECT_LE(glm::length(v), std::sqrt(3.0f) + std::sqrt(3.0f) + 1e-4f);

    test.cube = "missing";
    TestSupport::LogCapture log;
    test.Generate();
    EXPECT_TRUE(log.ContainsError("no template named 'missing'"));
}

TEST_F(GeometryTestComponentsTest, DepthIntersectionTestReportsOnlyWhenFullySet)
{
    auto* knife = Engine::SceneObject::Create("knife");
    auto* model = Engine::SceneObject::Create("model");
    auto& filter = model->AddComponent<Engine::MeshFilter>(Engine::Primitives::Cube(2.0f));
    auto& renderer = model->AddComponent<Engine::MeshRenderer>();
    auto& test = knife->AddComponent<VazeZavOzur::Geometry::Utils::DepthIntersectionTest>();
    test.knife = &knife->GetTransform();
    test.model = &model->GetTransform();
    test.depth = 0.5f;
    test.maxDepth = 10.0f;
    // With the renderer and filter still unset the answer is an empty optional, which is distinct
    // from false.
    EXPECT_FALSE(test.IsIntersecting().has_value());
    test.renderer = &renderer;
    test.filter = &filter;
    EXPECT_EQ(test.IsIntersecting(), std::optional<bool>(true));
    // The cube now spans x 2 to 4, all on one side of the knife. Its farthest corner is about 4.2
    // away, so the maximum of 10 is not what makes this false.
    model->GetTransform().SetPosition({3, 0, 0});
    EXPECT_EQ(test.IsIntersecting(), std::optional<bool>(false));
    const auto bounds = test.RendererBounds();
    ASSERT_TRUE(bounds.has_value());
    EXPECT_EQ(bounds->center, Vector3(3, 0, 0));
    EXPECT_EQ(bounds->size, Vector3(2, 2, 2));
}

} // namespace
