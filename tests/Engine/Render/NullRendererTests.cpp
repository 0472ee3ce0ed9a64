/*
 * Exercises NullRenderer against a real Runtime, checking which items each camera would draw, in
 * what order, and with which lighting and UI commands. A test builds scene objects, steps the
 * runtime one frame, then reads the result from the renderer's last frame, where each camera has
 * its own pass. Most expectations compare object names, so one comparison covers membership, count
 * and order. The final test reuses one renderer over many scene changes and checks its kept state
 * against a frame collected from nothing.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/NullRenderer.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/SceneLighting.h"
#include "Support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
using namespace Engine;

// Keeps the order of the draw list and adds one name per item, so an object drawn with two
// sub-meshes would show up twice.
std::vector<std::string> Names(const std::vector<DrawItem>& items)
{
    std::vector<std::string> names;
    for (const DrawItem& item : items)
        names.push_back(item.renderer->Name());
    return names;
}

// Shared scene for the tests: one camera, left at its default place and view, and a renderer
// attached to the runtime. Members are destroyed in reverse order, so renderer_ goes before the
// runtime_ it is attached to; keep that declaration order.
class NullRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The aspect ratio of 100 / 200 = 0.5 makes the view half as wide as it is high. The
        // culling tests place objects by those limits, so another size would change what they
        // expect.
        Screen::SetSize(100, 200);
        renderer_.Attach(runtime_);
        SceneObject* cameraObject = SceneObject::Create("Camera");
        camera_ = &cameraObject->AddComponent<Camera>();
    }

    std::shared_ptr<Material> Opaque(int queue = 0)
    {
        // A new material per call, so changing one object's material cannot affect another object.
        auto m = std::make_shared<Material>();
        m->renderQueue = queue;
        return m;
    }

    std::shared_ptr<Material> Transparent(int queue = 0)
    {
        auto m = Opaque(queue);
        m->transparent = true;
        return m;
    }

    // Adds a cube with its own filter and renderer. All objects made here share mesh_, so a test
    // that edits vertices must work on a copy. A null material is allowed and gives a renderer
    // with nothing to draw.
    SceneObject& Add(const std::string& name, float z, std::shared_ptr<Material> material,
                     Transform* parent = nullptr)
    {
        SceneObject* object = SceneObject::Create(name, parent);
        // The position is set after parenting and in world space, so z is the world depth even for
        // a child. Tests that want an offset from the parent call SetLocalPosition afterwards.
        object->GetTransform().SetPosition({0, 0, z});
        object->AddComponent<MeshFilter>(mesh_);
        object->AddComponent<MeshRenderer>(std::move(material));
        return *object;
    }

    // Steps one frame and returns the pass of the camera drawn first; at(0) throws if no camera
    // was collected. The reference points into the renderer's last frame, so finish reading it
    // before stepping again.
    const CameraPass& Frame()
    {
        runtime_.Step(1.0f / 60.0f);
        return renderer_.LastFrame().cameras.at(0);
    }

    Runtime runtime_;
    NullRenderer renderer_;
    Camera* camera_ = nullptr;
    std::shared_ptr<Mesh> mesh_ = Primitives::Cube();
};

TEST_F(NullRendererTest, SkipsInactiveObjectsDisabledRenderersAndMeshlessOnes)
{
    Add("drawn", 5, Opaque());
    Add("inactive", 5, Opaque()).SetActive(false);
    SceneObject& parent = Add("inactive parent", 5, Opaque());
    Add("child of inactive", 5, Opaque(), &parent.GetTransform());
    // The child stays active itself and must vanish only because its parent is inactive.
    parent.SetActive(false);
    Add("disabled", 5, Opaque()).GetComponent<MeshRenderer>()->SetEnabled(false);
    Add("no mesh", 5, Opaque()).GetComponent<MeshFilter>()->SetMesh(nullptr);
    Add("no material", 5, nullptr);
    SceneObject* bare = SceneObject::Create("no filter");
    // Unlike the "no mesh" object, whose filter is present but empty, this one has no MeshFilter
    // at all.
    bare->AddComponent<MeshRenderer>(Opaque());

    EXPECT_EQ(Names(Frame().opaque), (std::vector<std::string>{"drawn"}));
    EXPECT_EQ(renderer_.FramesDrawn(), 1);

    // Reactivating the parent brings back both it and its child, while "inactive" stays out
    // because its own flag is still off.
    parent.SetActive(true);
    EXPECT_EQ(Names(Frame().opaque),
              (std::vector<std::string>{"drawn", "inactive parent", "child of inactive"}));
}

TEST_F(NullRendererTest, TransparentDrawsBackToFrontAfterTheRenderQueueAndOpaqueKeepsSceneOrder)
{
    Add("near", 2, Transparent());
    Add("far", 9, Transparent());
    Add("middle", 5, Transparent());
    Add("late overlay", 1, Transparent(10));
    Add("opaque b", 9, Opaque());
    Add("opaque late", 1, Opaque(5));
    Add("opaque a", 2, Opaque());

    const CameraPass& pass = Frame();
    // Within one queue, larger depth comes first: 9, 5, 2. The queue is compared before depth,
    // which puts queue 10 last.
    EXPECT_EQ(Names(pass.transparent), (std::vector<std::string>{"far", "middle", "near", "late overlay"}));
    // Opaque items are sorted by queue alone, and ties keep the scene order: "opaque b" stays
    // ahead of "opaque a" although it is farther away, and queue 5 goes last although it was added
    // between them.
    EXPECT_EQ(Names(pass.opaque), (std::vector<std::string>{"opaque b", "opaque a", "opaque late"}));

    // Depth is measured along the camera's view: turned around, the order flips.
    camera_->GetTransform().SetEulerAngles({0, 180, 0});
    // From z = 20 looking down -z the depths are 18 for "near", 15 for "middle" and 11 for "far".
    // "late overlay" is now the farthest at 19, yet it must still come last, which shows that the
    // queue outranks depth.
    camera_->GetTransform().SetPosition({0, 0, 20});
    EXPECT_EQ(Names(Frame().transparent),
              (std::vector<std::string>{"near", "middle", "far", "late overlay"}));
}

TEST_F(NullRendererTest, CamerasDrawInDepthOrderWithTheirCullingMasksAndSubMeshMaterials)
{
    SceneObject& ui = Add("on layer 3", 5, Opaque());
    ui.SetLayer(3);
    Add("on layer 0", 5, Opaque());
    SceneObject* overlayObject = SceneObject::Create("Overlay camera");
    Camera& overlay = overlayObject->AddComponent<Camera>();
    overlay.depth = 1.0f;
    overlay.cullingMask = LayerMask::Of(3);
    // The overlay was created second but has the lower depth, 1 against 2, so its pass must come
    // first. Creation order would give the opposite.
    camera_->depth = 2.0f;

    runtime_.Step(1.0f / 60.0f);
    const auto& cameras = renderer_.LastFrame().cameras;
    ASSERT_EQ(cameras.size(), 2u);
    EXPECT_EQ(cameras[0].camera, &overlay);
    EXPECT_EQ(Names(cameras[0].opaque), (std::vector<std::string>{"on layer 3"}));
    EXPECT_EQ(Names(cameras[1].opaque), (std::vector<std::string>{"on layer 3", "on layer 0"}));

    // Two sub-meshes, one material each; a sub-mesh without a material is not drawn.
    auto twoPart = std::make_shared<Mesh>(*mesh_);
    const auto all = mesh_->GetTriangles();
    // The first six indices, two triangles, become sub-mesh 0 and the rest sub-mesh 1. The work is
    // done on a copy because mesh_ is shared by the other objects.
    twoPart->SetTriangles({all.begin(), all.begin() + 6}, 0);
    twoPart->SetTriangles({all.begin() + 6, all.end()}, 1);
    // A default mask contains no layer. The overlay camera still gets its pass at index 0, so the
    // main camera stays at index 1, but that pass is empty.
    overlay.cullingMask = LayerMask();
    SceneObject& multi = Add("multi", 5, Opaque());
    multi.GetComponent<MeshFilter>()->SetMesh(twoPart);
    auto glass = Transparent();
    // Materials pair with sub-meshes by index, and each sub-mesh is sorted by its own material:
    // one renderer therefore puts sub-mesh 0 in the opaque list and sub-mesh 1 in the transparent
    // one.
    multi.GetComponent<MeshRenderer>()->SetSharedMaterials({Opaque(), glass});
    runtime_.Step(1.0f / 60.0f);
    const CameraPass& main = renderer_.LastFrame().cameras[1];
    ASSERT_EQ(main.transparent.size(), 1u);
    EXPECT_EQ(main.transparent[0].subMesh, 1);
    EXPECT_EQ(main.transparent[0].material, glass.get());
    EXPECT_TRUE(renderer_.LastFrame().cameras[0].opaque.empty());
    // With one material for two sub-meshes, "multi" appears once in the opaque list and no longer
    // in the transparent one.
    multi.GetComponent<MeshRenderer>()->SetSharedMaterials({Opaque()});
    runtime_.Step(1.0f / 60.0f);
    EXPECT_TRUE(renderer_.LastFrame().cameras[1].transparent.empty());
    EXPECT_EQ(Names(renderer_.LastFrame().cameras[1].opaque),
              (std::vector<std::string>{"on layer 3", "on layer 0", "multi"}));
}

// The camera at the origin looks down +z; at z = 10 the view reaches 2.9 to the sides, 5.8 up.
TEST_F(NullRendererTest, CullsWhatLiesOutsideTheViewByTheCarriedMeshBounds)
{
    Add("in front", 10, Opaque());
    Add("behind", -10, Opaque());
    // Add places it at x = 0 first; the move to x = 50 then takes it far beyond the 2.9 the view
    // reaches at this depth.
    Add("far off to the side", 10, Opaque()).GetTransform().SetPosition({50, 0, 10});
    // The unit cube stretched along x, its centre out of view, its end in it.
    SceneObject& beam = Add("stretched into view", 10, Opaque());
    // Scaled to length 12, the beam reaches 6 to each side of x = 8, so it spans 2 to 14. Its near
    // end lies inside the limit of 2.9, so a test of the centre alone would wrongly drop it.
    beam.GetTransform().SetPosition({8, 0, 10});
    beam.GetTransform().SetLocalScale({12, 1, 1});
    // The same beam turned a quarter about y runs along z: out of view again.
    SceneObject& turned = Add("turned out of view", 10, Opaque());
    // After the turn the beam spans only x = 7.5 to 8.5 and z = 4 to 16. Even at z = 16 the view
    // reaches about 4.6 sideways, so the box must follow the rotation as well as the scale.
    turned.GetTransform().SetPosition({8, 0, 10});
    turned.GetTransform().SetLocalScale({12, 1, 1});
    turned.GetTransform().SetEulerAngles({0, 90, 0});
    // Only the parent's move brings this child into view.
    SceneObject& parent = Add("parent behind", -10, Opaque());
    // Local z = 20 under a parent at -10 gives world z = 10. The parent itself is culled, which
    // must not cull the child with it.
    Add("child", 0, Opaque(), &parent.GetTransform()).GetTransform().SetLocalPosition({0, 0, 20});
    Add("glass in front", 10, Transparent());
    Add("glass behind", -10, Transparent());

    const CameraPass& pass = Frame();
    EXPECT_EQ(Names(pass.opaque), (std::vector<std::string>{"in front", "stretched into view", "child"}));
    EXPECT_EQ(Names(pass.transparent), (std::vector<std::string>{"glass in front"}));
    EXPECT_TRUE(pass.shadowCasters.empty()); // shadows are off

    // Turned around, the camera sees the other side.
    camera_->GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(Names(Frame().opaque), (std::vector<std::string>{"behind", "parent behind"}));
}

TEST_F(NullRendererTest, CullingFollowsVerticesMovedAfterTheBoundsWereTaken)
{
    // A private copy, because the vertices are edited below and mesh_ is shared.
    auto moving = std::make_shared<Mesh>(*mesh_);
    SceneObject& object = Add("moved mesh", 10, Opaque());
    object.GetTransform().SetPosition({50, 0, 10});
    object.GetComponent<MeshFilter>()->SetMesh(moving);
    // This frame also makes the renderer take the bounds at the old place, so the second frame
    // would fail if they were kept.
    EXPECT_TRUE(Frame().opaque.empty()); // far off to the side
    // Shifting the vertices by -50 cancels the object's x = 50, bringing the cube to world x = 0.
    // The transform is not touched, so only the mesh can reveal the change.
    for (Vector3& v : moving->vertices)
        v.x -= 50.0f;
    moving->MarkModified(); // no RecalculateBounds: the bounds follow anyway
    EXPECT_EQ(Names(Frame().opaque), (std::vector<std::string>{"moved mesh"}));
}

TEST_F(NullRendererTest, WithShadowsCastersOutOfViewStillCast)
{
    Lighting shadowed;
    // A strength above zero makes the frame fill shadowCasters; without any SceneLighting the
    // culling test above finds that list empty.
    shadowed.shadowStrength = 0.5f;
    SceneObject::Create("Lights")->AddComponent<SceneLighting>(shadowed);
    Add("seen caster", 10, Opaque());
    Add("caster behind", -10, Opaque());
    Add("non-caster behind", -10, Opaque()).GetComponent<MeshRenderer>()->castShadows = false;
    Add("glass behind", -10, Transparent());
    Add("late caster behind", -10, Opaque(5));
    Add("other layer", -10, Opaque()).SetLayer(4);
    // Every layer except 4, so the object on layer 4 is missing from the casters too: the mask
    // applies to shadows even though view culling does not.
    camera_->cullingMask = ~LayerMask::Of(4);

    const CameraPass& pass = Frame();
    EXPECT_EQ(Names(pass.opaque), (std::vector<std::string>{"seen caster"}));
    // Casters are opaque, have castShadows on and pass the mask, whether in view or not. The glass
    // and the non-caster fail one of these conditions.
    EXPECT_EQ(Names(pass.shadowCasters),
              (std::vector<std::string>{"seen caster", "caster behind", "late caster behind"}));
}

TEST_F(NullRendererTest, UsesTheFirstLiveSceneLightingElseTheDefaults)
{
    runtime_.Step(1.0f / 60.0f);
    // Compared with a default-built Lighting rather than a number, so the test survives a change
    // of the defaults.
    EXPECT_EQ(renderer_.LastFrame().lighting.keyIntensity, Lighting{}.keyIntensity);
    Lighting dim;
    dim.keyIntensity = 0.1f;
    SceneObject* lights = SceneObject::Create("Lights");
    auto& lighting = lights->AddComponent<SceneLighting>(dim);
    runtime_.Step(1.0f / 60.0f);
    EXPECT_EQ(renderer_.LastFrame().lighting.keyIntensity, 0.1f);
    // A disabled component counts as absent, so the next frame returns to the defaults instead of
    // keeping the last values.
    lighting.SetEnabled(false);
    runtime_.Step(1.0f / 60.0f);
    EXPECT_EQ(renderer_.LastFrame().lighting.keyIntensity, Lighting{}.keyIntensity);
}

TEST_F(NullRendererTest, UiCommandsThatReachPastTheirListsAreDroppedWithAnError)
{
    UiDrawList::SetProvider(
        [](UiDrawList& list)
        {
            list.vertices.resize(3);
            // With three vertices the valid indices are 0 to 2. The second command reads entries 3
            // to 5, which are 0, 1 and 7; the third would end at 3 + 6 = 9, past the six entries.
            list.indices = {0, 1, 2, 0, 1, 7};
            list.commands.push_back({nullptr, 0, 3, false, {}}); // fine
            list.commands.push_back({nullptr, 3, 3, false, {}}); // vertex 7 does not exist
            list.commands.push_back({nullptr, 3, 6, false, {}}); // past the indices
        });
    TestSupport::LogCapture log;
    runtime_.Step(1.0f / 60.0f);
    runtime_.Step(1.0f / 60.0f);
    // The provider is set through a static call, so it is removed before the ASSERT lines, which
    // can leave the test early.
    UiDrawList::SetProvider(nullptr);
    const RenderFrame& frame = renderer_.LastFrame();
    ASSERT_EQ(frame.ui.commands.size(), 1u);
    EXPECT_EQ(frame.ui.commands[0].firstIndex, 0u);
    // Still 2 after two frames with the same faults: the count belongs to one frame and does not
    // add up.
    EXPECT_EQ(frame.droppedUiCommands, 2);
    ASSERT_TRUE(log.ContainsError("UI draw list: 2 command(s)"));
    EXPECT_EQ(log.Lines().size(), 1u); // not repeated while the fault persists
}

} // namespace

// The collection keeps its list of renderers and their world boxes between frames; every change
// that decides what is drawn must reach it. Each case changes a primed scene and compares the
// next frame with the expected names and with a collection made from scratch.
TEST_F(NullRendererTest, KeptRendererListFollowsEveryChangeToTheScene)
{
    // The objects of one case, rebuilt before each change. Only a, b and c are drawn at first; the
    // others each have one reason to be left out, which a case can remove.
    struct Scene
    {
        SceneObject* a;
        SceneObject* b;
        SceneObject* c;          // b's child
        SceneObject* d;          // its renderer disabled
        SceneObject* e;          // its mesh without vertices
        SceneObject* f;          // inactive
        SceneLighting* lighting; // disabled
    };
    // One change and the names expected in the next frame, in draw order. Leaving out transparent
    // means that nothing transparent is expected.
    struct Case
    {
        const char* change;
        std::function<void(Scene&)> apply;
        std::vector<std::string> opaque;
        std::vector<std::string> transparent = {};
    };
    // Every case starts from a, b, c. Since c is a child of b, destroying, deactivating or moving
    // b affects both, whereas a layer change on b leaves c drawn. Re-parenting a under c and
    // making it the last sibling both change only the scene order, giving b, c, a.
    const std::vector<Case> cases = {
        {"renderer disabled",
         [](Scene& s) { s.a->GetComponent<MeshRenderer>()->SetEnabled(false); },
         {"b", "c"}},
        {"renderer enabled",
         [](Scene& s) { s.d->GetComponent<MeshRenderer>()->SetEnabled(true); },
         {"a", "b", "c", "d"}},
        {"object destroyed", [](Scene& s) { Object::Destroy(s.b); }, {"a"}},
        {"renderer destroyed",
         [](Scene& s) { Object::Destroy(s.c->GetComponent<MeshRenderer>()); },
         {"a", "b"}},
        {"filter destroyed",
         [](Scene& s) { Object::DestroyImmediate(s.a->GetComponent<MeshFilter>()); },
         {"b", "c"}},
        {"parent deactivated", [](Scene& s) { s.b->SetActive(false); }, {"a"}},
        {"object activated", [](Scene& s) { s.f->SetActive(true); }, {"a", "b", "c", "f"}},
        {"re-parented",
         [](Scene& s) { s.a->GetTransform().SetParent(&s.c->GetTransform()); },
         {"b", "c", "a"}},
        {"moved to the last sibling",
         [](Scene& s) { s.a->GetTransform().SetAsLastSibling(); },
         {"b", "c", "a"}},
        {"object added", [this](Scene&) { Add("g", 5, Opaque()); }, {"a", "b", "c", "g"}},
        {"moved out of view",
         [](Scene& s) {
             s.a->GetTransform().SetPosition({50, 0, 5});
         },
         {"b", "c"}},
        {"parent moved out of view",
         [](Scene& s) {
             s.b->GetTransform().SetPosition({0, 0, -50});
         },
         {"a"}},
        {"mesh taken away", [](Scene& s) { s.a->GetComponent<MeshFilter>()->SetMesh(nullptr); }, {"b", "c"}},
        {"mesh swapped for one out of view",
         [](Scene& s)
         {
             // The transform stays at x = 0 while the new mesh lies 50 to the side, so the world
             // box must be rebuilt from the swapped mesh.
             auto aside = std::make_shared<Mesh>(*Primitives::Cube());
             for (Vector3& v : aside->vertices)
                 v.x += 50.0f;
             aside->MarkModified();
             s.a->GetComponent<MeshFilter>()->SetMesh(aside);
         },
         {"b", "c"}},
        {"mesh filled in place",
         [](Scene& s)
         {
             // The filter keeps pointing at the same mesh, so the renderer has to notice the
             // change in the mesh itself, not a new pointer.
             Mesh& mesh = *s.e->GetComponent<MeshFilter>()->GetMesh();
             const auto cube = Primitives::Cube();
             mesh.vertices = cube->vertices;
             mesh.SetTriangles(cube->GetTriangles());
             mesh.MarkModified();
         },
         {"a", "b", "c", "e"}},
        {"material swapped",
         [this](Scene& s) { s.a->GetComponent<MeshRenderer>()->SetSharedMaterial(Transparent()); },
         {"b", "c"},
         {"a"}},
        {"own material copy made transparent",
         [](Scene& s) { s.c->GetComponent<MeshRenderer>()->GetMaterial().transparent = true; },
         {"a", "b"},
         {"c"}},
        {"layer left the camera's mask", [](Scene& s) { s.b->SetLayer(3); }, {"a", "c"}},
        {"lighting enabled", [](Scene& s) { s.lighting->SetEnabled(true); }, {"a", "b", "c"}},
        {"lighting's object destroyed",
         [](Scene& s)
         {
             // Enabled and destroyed between two frames. The names stay the same here; what
             // matters is the lighting comparison at the end of the loop.
             s.lighting->SetEnabled(true);
             Object::DestroyImmediate(&s.lighting->GetSceneObject());
         },
         {"a", "b", "c"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.change);
        // Removes everything from the previous case, including the camera made in SetUp, so
        // camera_ must be set again before use. The renderer itself lives on, so its kept list
        // also has to survive the whole scene being replaced.
        for (SceneObject* root : SceneManager::Instance().GetActiveScene()->RootObjects())
            Object::DestroyImmediate(root);
        camera_ = &SceneObject::Create("Camera")->AddComponent<Camera>();
        // Limited to layer 0 so that moving an object to layer 3 takes it out of the picture.
        camera_->cullingMask = LayerMask::Of(0);
        // Made anew for each case, because one case fills this mesh in place.
        auto empty = std::make_shared<Mesh>();
        // Braced initialisers run left to right, so the objects are created in the order a, b, d,
        // e, f. The entry for c stays null until b exists to be its parent.
        Scene s{&Add("a", 5, Opaque()), &Add("b", 5, Opaque()), nullptr, &Add("d", 5, Opaque()),
                &Add("e", 5, Opaque()), &Add("f", 5, Opaque()), nullptr};
        s.c = &Add("c", 0, Opaque(), &s.b->GetTransform());
        // Add gave c world z = 0; a local position of zero puts it at its parent's place, z = 5,
        // and in view.
        s.c->GetTransform().SetLocalPosition({0, 0, 0});
        s.d->GetComponent<MeshRenderer>()->SetEnabled(false);
        s.e->GetComponent<MeshFilter>()->SetMesh(empty);
        s.f->SetActive(false);
        Lighting bright;
        bright.keyIntensity = 3.0f;
        s.lighting = &SceneObject::Create("Light")->AddComponent<SceneLighting>(bright);
        s.lighting->SetEnabled(false);
        // Primes the renderer: this frame builds the list that the change must then invalidate. If
        // the starting scene is wrong, the assertion ends the whole test.
        ASSERT_EQ(Names(Frame().opaque), (std::vector<std::string>{"a", "b", "c"}));

        test.apply(s);
        const CameraPass& kept = Frame();
        EXPECT_EQ(Names(kept.opaque), test.opaque);
        EXPECT_EQ(Names(kept.transparent), test.transparent);
        RenderFrame fresh;
        // A new RenderFrame has no earlier state to reuse, so it shows what the current scene
        // should give.
        fresh.Collect();
        const CameraPass& scratch = fresh.cameras.at(0);
        EXPECT_EQ(Names(kept.opaque), Names(scratch.opaque));
        EXPECT_EQ(Names(kept.transparent), Names(scratch.transparent));
        // The name checks above do not stop the test, so the lists may differ in length; the
        // smaller size keeps the indexing in range.
        for (std::size_t i = 0; i < std::min(kept.opaque.size(), scratch.opaque.size()); ++i)
        {
            EXPECT_EQ(kept.opaque[i].material, scratch.opaque[i].material);
            EXPECT_EQ(kept.opaque[i].mesh, scratch.opaque[i].mesh);
            // Matrices are compared by value, as the two collections need not point to the same
            // storage.
            EXPECT_EQ(*kept.opaque[i].localToWorld, *scratch.opaque[i].localToWorld);
        }
        EXPECT_EQ(renderer_.LastFrame().lighting.keyIntensity, fresh.lighting.keyIntensity);
    }
}
