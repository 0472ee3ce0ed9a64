/*
 * Builds small scenes of mesh objects, merges them per cell and material, and inspects the
 * resulting patch objects. The fixture sets up a root with a batcher and a box of four cells;
 * tests add sources under that root and call Batch, or Init when only the cell contents matter.
 * Batch hides the sources it merged and puts the patches under the patches root, and Dispose
 * undoes both. Errors are read through a log capture that has to exist before the call being
 * checked.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Support/LogCapture.h"
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/AreaBatcher.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Vector3;
using Engine::Vector4;
using namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching;

std::shared_ptr<Engine::Mesh> Strip(int vertices, int subMeshes = 1)
{
    auto mesh = std::make_shared<Engine::Mesh>();
    for (int i = 0; i < vertices; ++i)
        mesh->vertices.emplace_back(static_cast<float>(i % 7) * 0.01f, static_cast<float>(i % 3) * 0.01f,
                                    0.0f);
    mesh->normals.assign(mesh->vertices.size(), Vector3(0, 0, -1));
    for (int s = 0; s < subMeshes; ++s)
        mesh->SetTriangles({0, 1, 2}, s);
    return mesh;
}

std::shared_ptr<Engine::Material> MakeMaterial(const std::string& name)
{
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    return material;
}

class AreaBatcherTest : public ::testing::Test
{
protected:
    // A 10 x 2 x 10 box cut into 2 x 1 x 2 segments gives four cells of 5 x 2 x 5. OnValidate
    // comes last because it creates the patches root and lays out the cells from the values set
    // above it.
    void SetUp() override
    {
        root = Engine::SceneObject::Create("scenery");
        batcher = &root->AddComponent<AreaBatcher>();
        batcher->boundingBox = {10, 2, 10};
        batcher->segmentCounts = {2, 1, 2};
        batcher->OnValidate();
    }

    // Parents the object under the batcher's root, where sources are looked for, and places it by
    // world position. Entry i of the materials belongs to sub-mesh i.
    Engine::SceneObject* AddSource(const std::string& name, Vector3 position,
                                   std::shared_ptr<Engine::Mesh> mesh,
                                   std::vector<std::shared_ptr<Engine::Material>> materials)
    {
        auto* object = Engine::SceneObject::Create(name, &root->GetTransform());
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::MeshFilter>(std::move(mesh));
        object->AddComponent<Engine::MeshRenderer>().SetSharedMaterials(std::move(materials));
        return object;
    }

    // Returns pointers that the patches root's children own. Fetch them again after Batch or
    // Dispose, which replace or remove those children.
    std::vector<Engine::SceneObject*> PatchObjects() const
    {
        std::vector<Engine::SceneObject*> objects;
        for (const auto& child : batcher->patchesRoot->GetSceneObject().Children())
            objects.push_back(child.get());
        return objects;
    }

    // Declared first, so it exists before SetUp creates objects and is destroyed after the members
    // below.
    Engine::Runtime runtime;
    Engine::SceneObject* root = nullptr;
    AreaBatcher* batcher = nullptr;
    std::shared_ptr<Engine::Material> stone = MakeMaterial("stone");
};

TEST_F(AreaBatcherTest, EditingFixesTheSetupAndLaysOutTheCells)
{
    ASSERT_TRUE(batcher->patchesRoot);
    EXPECT_EQ(batcher->patchesRoot->GetSceneObject().Name(), "PatchesRoot");
    EXPECT_EQ(batcher->patchesRoot->GetParent(), &root->GetTransform());
    EXPECT_EQ(batcher->batchingRoot.Get(), &root->GetTransform());

    // Cells are numbered along x first, then z. With cells 5 wide, the centres on each axis lie at
    // -5 + 2.5 = -2.5 and at 2.5.
    const Vector3 centres[] = {{-2.5f, 0, -2.5f}, {2.5f, 0, -2.5f}, {-2.5f, 0, 2.5f}, {2.5f, 0, 2.5f}};
    const auto cells = batcher->CellBounds();
    ASSERT_EQ(cells.size(), 4u);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(cells[i].center, centres[i]) << i;
        EXPECT_EQ(cells[i].size, Vector3(5, 2, 5)) << i;
        EXPECT_EQ(batcher->Cells()[i].Name(), std::to_string(i));
    }
    EXPECT_EQ(batcher->AreaBounds().size, Vector3(10, 2, 10));

    batcher->segmentCounts = {0, 0, 0};
    batcher->OnValidate();
    EXPECT_EQ(batcher->segmentCounts, glm::ivec3(1, 1, 1));
    EXPECT_EQ(batcher->CellBounds().size(), 1u);
    // Only an all-zero count is corrected; other counts below 1 build nothing.
    batcher->segmentCounts = {2, -1, 2};
    TestSupport::LogCapture log;
    batcher->Init();
    EXPECT_TRUE(batcher->Cells().empty());
    EXPECT_TRUE(log.ContainsError("at least 1"));
}

TEST_F(AreaBatcherTest, FullPartsStartNewOnes)
{
    // Two sources fill the first part to 60000 vertices. The third would take it to 90000, more
    // than a part accepts, so it opens part 1. Patch names hold the cell index, the material name
    // and the part number.
    std::vector<Engine::SceneObject*> sources;
    for (int i = 0; i < 3; ++i)
        sources.push_back(AddSource("rock" + std::to_string(i), {-2, 0, -2}, Strip(30000), {stone}));
    batcher->Batch();
    const auto patches = PatchObjects();
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_EQ(patches[0]->Name(), "patch-0-stone-0");
    EXPECT_EQ(patches[1]->Name(), "patch-0-stone-1");
    EXPECT_EQ(patches[0]->GetComponent<Engine::MeshFilter>()->GetMesh()->vertices.size(), 60000u);
    EXPECT_EQ(patches[1]->GetComponent<Engine::MeshFilter>()->GetMesh()->vertices.size(), 30000u);
    EXPECT_EQ(patches[0]->GetComponent<Engine::MeshRenderer>()->SharedMaterial(), stone);
    for (auto* source : sources)
        EXPECT_FALSE(source->IsActiveSelf());
    EXPECT_TRUE(batcher->Batched());
    EXPECT_EQ(batcher->Patches().size(), 2u);

    // Batching again disposes first: no duplicates.
    batcher->Batch();
    EXPECT_EQ(PatchObjects().size(), 2u);

    batcher->Dispose();
    EXPECT_TRUE(PatchObjects().empty());
    EXPECT_FALSE(batcher->Batched());
    for (auto* source : sources)
        EXPECT_TRUE(source->IsActiveSelf());
}

TEST_F(AreaBatcherTest, MergesInThePartsLocalSpaceWithEverySubMeshsMaterial)
{
    auto moss = MakeMaterial("moss");
    // Both x = 2 and z = 3 lie in the upper half of the box, which is cell 1 + 1 * 2 = 3. The two
    // sub-meshes have different materials and so end up in two patches.
    auto* source = AddSource("boulder", {2, 0.5f, 3}, Strip(5, 2), {stone, moss});
    // A quarter turn about y takes the strip's normal from (0, 0, -1) to (-1, 0, 0), which shows
    // that normals are rotated along with the vertices.
    source->GetTransform().SetEulerAngles({0, 90, 0});
    batcher->settings.UV0 = true;
    // Stores the source's pivot, relative to the part, in UV set 1: (2, 0.5, 3) - (2.5, 0, 2.5) =
    // (-0.5, 0.5, 0.5).
    batcher->settings.Pivots = {true, 1};
    batcher->Batch();
    const auto patches = PatchObjects();
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_EQ(patches[0]->Name(), "patch-3-stone-0");
    EXPECT_EQ(patches[1]->Name(), "patch-3-moss-0");
    const auto& sourceMesh = *source->GetComponent<Engine::MeshFilter>()->GetMesh();
    for (auto* patch : patches)
    {
        const auto& mesh = *patch->GetComponent<Engine::MeshFilter>()->GetMesh();
        // All of the source's vertices, in the part's space (the part sits at the cell's centre).
        ASSERT_EQ(mesh.vertices.size(), 5u);
        EXPECT_EQ(patch->GetTransform().LocalPosition(), Vector3(2.5f, 0, 2.5f));
        for (std::size_t i = 0; i < 5; ++i)
        {
            // Comparing in world space shows that the merged geometry has not moved, whatever
            // space the part stores it in.
            const Vector3 world = patch->GetTransform().TransformPoint(mesh.vertices[i]);
            const Vector3 expected = source->GetTransform().TransformPoint(sourceMesh.vertices[i]);
            EXPECT_NEAR(glm::length(world - expected), 0.0f, 1e-5f);
            EXPECT_NEAR(glm::length(mesh.normals[i] - Vector3(-1, 0, 0)), 0.0f, 1e-5f);
        }
        // The strip has no UVs, so the requested set is filled with zeros, one per vertex.
        EXPECT_EQ(mesh.uv[0], std::vector<Vector4>(5, Vector4(0.0f)));
        ASSERT_EQ(mesh.uv[1].size(), 5u);
        EXPECT_NEAR(glm::length(Vector3(mesh.uv[1][0]) - Vector3(-0.5f, 0.5f, 0.5f)), 0.0f, 1e-5f);
        EXPECT_EQ(mesh.GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2}));
    }
}

TEST_F(AreaBatcherTest, SourcesThatCannotBeMergedAreLeftOutWithAnError)
{
    AddSource("giant", {-2, 0, -2}, Strip(70000), {stone});
    auto* keeper = AddSource("pebble", {-2, 0, -2}, Strip(10), {stone});
    auto* bare = AddSource("bare", {-2, 0, -2}, Strip(10), {nullptr});
    // Built by hand because AddSource would also give it a renderer.
    auto* unseen = Engine::SceneObject::Create("unseen", &root->GetTransform());
    unseen->GetTransform().SetPosition({-2, 0, -2});
    unseen->AddComponent<Engine::MeshFilter>(Strip(10));
    TestSupport::LogCapture log;
    batcher->Batch();
    EXPECT_TRUE(log.ContainsError("'unseen' has a mesh filter but no mesh renderer"));
    EXPECT_TRUE(unseen->IsActiveSelf());
    EXPECT_TRUE(log.ContainsError("'giant' has 70000 vertices"));
    EXPECT_TRUE(log.ContainsError("bare has no material!"));
    const auto patches = PatchObjects();
    // Only the pebble's 10 vertices reach a patch, so one bad source does not stop the rest of the
    // cell from being merged. The pebble is hidden because the patch now stands in for it, while
    // the bare object stays on.
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0]->GetComponent<Engine::MeshFilter>()->GetMesh()->vertices.size(), 10u);
    EXPECT_FALSE(keeper->IsActiveSelf());
    EXPECT_TRUE(bare->IsActiveSelf());
}

TEST_F(AreaBatcherTest, ASourceOnASharedFaceGoesToTheFirstCellOnly)
{
    // The face x = 0 belongs to cells 0 and 1, and the origin touches all four. Taking the first
    // match puts both sources in cell 0, 4 + 4 = 8 vertices, and keeps them from being merged
    // twice.
    AddSource("on the face", {0, 0, -2}, Strip(4), {stone});
    AddSource("on the corner", {0, 0, 0}, Strip(4), {stone});
    batcher->Batch();
    const auto patches = PatchObjects();
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0]->Name(), "patch-0-stone-0");
    EXPECT_EQ(patches[0]->GetComponent<Engine::MeshFilter>()->GetMesh()->vertices.size(), 8u);
}

// A flat area holds exactly the sources on its plane, like the box test of each cell says.
TEST_F(AreaBatcherTest, AFlatAreaTakesTheSourcesOnItsPlane)
{
    // Changed after SetUp with no new OnValidate, so Batch itself has to lay the cells out again.
    // With the old height of 2, the source at 0.5 would have been merged as well.
    batcher->boundingBox = {10, 0, 10};
    AddSource("on the plane", {2, 0, 3}, Strip(4), {stone});
    AddSource("above it", {2, 0.5f, 3}, Strip(5), {stone});
    batcher->Batch();
    const auto patches = PatchObjects();
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0]->Name(), "patch-3-stone-0");
    EXPECT_EQ(patches[0]->GetComponent<Engine::MeshFilter>()->GetMesh()->vertices.size(), 4u);
}

TEST_F(AreaBatcherTest, MissingColoursAndNormalsArePaddedToStayAligned)
{
    // One source lacks normals and both channels are merged by index. Without padding, the painted
    // mesh's first normal and colour would land at index 0 instead of 4, next to the plain mesh's
    // vertices.
    auto plain = Strip(4);
    plain->normals.clear();
    auto painted = Strip(3);
    painted->colors.assign(3, Engine::Color(1, 0, 0, 1));
    AddSource("plain", {-2, 0, -2}, plain, {stone});
    AddSource("painted", {-2, 0, -2}, painted, {stone});
    batcher->settings.Colors = true;
    batcher->Batch();
    const auto& mesh = *PatchObjects().at(0)->GetComponent<Engine::MeshFilter>()->GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 7u);
    ASSERT_EQ(mesh.normals.size(), 7u);
    ASSERT_EQ(mesh.colors.size(), 7u);
    EXPECT_EQ(mesh.colors[0], Engine::Color::White());
    EXPECT_EQ(mesh.colors[4], Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(mesh.normals[4], Vector3(0, 0, -1));
}

TEST_F(AreaBatcherTest, InactiveSourcesAndPatchesAreNotSources)
{
    auto* hidden = AddSource("hidden", {-2, 0, -2}, Strip(4), {stone});
    hidden->SetActive(false);
    auto* shown = AddSource("shown", {-2, 0, -2}, Strip(4), {stone});
    batcher->Init();
    // The mapping pairs a material with its sources. The hidden object uses the same material, so
    // it would show up as a second entry here.
    ASSERT_EQ(batcher->Cells()[0].MaterialMapping().size(), 1u);
    EXPECT_EQ(batcher->Cells()[0].MaterialMapping()[0].second.size(), 1u);
    batcher->Batch();
    // Patches live under the patches root, which lies under the batching root: re-initialising skips them.
    shown->SetActive(true);
    batcher->Init();
    ASSERT_EQ(batcher->Cells()[0].MaterialMapping().size(), 1u);
    ASSERT_EQ(batcher->Cells()[0].MaterialMapping()[0].second.size(), 1u);
    EXPECT_EQ(batcher->Cells()[0].MaterialMapping()[0].second[0].Filter.Get(),
              shown->GetComponent<Engine::MeshFilter>());
    // Disposing switches every mesh object under the root back on, the inactive one included.
    batcher->Dispose();
    EXPECT_TRUE(hidden->IsActiveSelf());
}

} // namespace
