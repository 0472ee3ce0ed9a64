/*
 * Paints on small meshes whose texel positions are known and checks which pixels change, what is
 * marked dirty, which materials show the texture, and what happens when a mesh, renderer, UV set
 * or stroke value is unusable. The cases worked out by hand use a 4x4 texture on a 4x4 quad, so
 * texel (x, y) is centred at (x + 0.5, y + 0.5). The placement tests instead compare a painted
 * sphere with distances measured in world space. The last test follows the baked surface that
 * paintables on one mesh share.
 */
#include "Engine/Core/Transform.h"
#include "PaintMeshes.h"
#include "PaintScene.h"
#include "Support/LogCapture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using Engine::Color32;
using Engine::Vector3;
using Engine::Paint::BlendMode;
using PaintScene::Dab;

namespace
{
constexpr Color32 Clear{0, 0, 0, 0};

class PaintableTextureTest : public ::testing::Test
{
protected:
    Engine::Runtime runtime;
};

// One position of a sphere in the world: the parent's scale and turn, then the child's own local
// values beneath it.
struct Placement
{
    const char* name;
    Vector3 parentScale;
    Vector3 parentEuler;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Found by GoogleTest through the parameter's type, so a failure names the case instead of dumping
// its bytes.
void PrintTo(const Placement& c, std::ostream* out)
{
    *out << c.name;
}

class PlacementTest : public ::testing::TestWithParam<Placement>
{
protected:
    Engine::Runtime runtime;
};
} // namespace

TEST_F(PaintableTextureTest, StrokesMarkOnlyTheRectangleTheyChanged)
{
    auto painted = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, Clear);
    auto& texture = *painted.paint->Texture();
    // Drops whatever creating the texture marked, so the rectangle checked below comes from the
    // stroke alone.
    texture.ClearDirty();
    const auto version = texture.Version();

    // The dab sits on the centre of texel (1, 2); the nearest other centres are 1 unit away,
    // beyond the radius of 0.6.
    const auto one = painted.paint->Paint(Dab({1.5f, 2.5f, 0}, 0.6f, {1, 0, 0, 1}));
    EXPECT_EQ(one.touched, 1u);
    EXPECT_EQ(one.changed, 1u);
    EXPECT_GT(texture.Version(), version);
    EXPECT_EQ(texture.DirtyRect().x, 1);
    EXPECT_EQ(texture.DirtyRect().y, 2);
    EXPECT_EQ(texture.DirtyRect().width, 1);
    EXPECT_EQ(texture.DirtyRect().height, 1);

    // The same dab again changes nothing, so nothing is uploaded.
    texture.ClearDirty();
    const auto settled = texture.Version();
    // Touched counts the texels in reach, changed only those whose value became different, so a
    // repeat gives 1 and 0.
    const auto again = painted.paint->Paint(Dab({1.5f, 2.5f, 0}, 0.6f, {1, 0, 0, 1}));
    EXPECT_EQ(again.touched, 1u);
    EXPECT_EQ(again.changed, 0u);
    EXPECT_EQ(texture.Version(), settled);
    EXPECT_TRUE(texture.DirtyRect().Empty());

    // A radius of 1.2 takes in texel (1, 1) and its four neighbours at distance 1, but not the
    // diagonal ones at 1.41. The rectangle is their bounding box, 3x3 from (0, 0), although its
    // corners stay unpainted.
    painted.paint->Paint(Dab({1.5f, 1.5f, 0}, 1.2f, {0, 1, 0, 1}));
    EXPECT_EQ(texture.DirtyRect().x, 0);
    EXPECT_EQ(texture.DirtyRect().y, 0);
    EXPECT_EQ(texture.DirtyRect().width, 3);
    EXPECT_EQ(texture.DirtyRect().height, 3);
}

TEST_F(PaintableTextureTest, ShowsItsTextureOnTheRenderersOwnMaterialCopy)
{
    auto shared = std::make_shared<Engine::Material>();
    auto* object = Engine::SceneObject::Create("two materials");
    object->AddComponent<Engine::MeshFilter>(PaintMeshes::Quad({1, 1}));
    auto& renderer = object->AddComponent<Engine::MeshRenderer>();
    // One material fills both slots and also serves the neighbour, so a texture written to the
    // shared material instead of a copy would show up in the checks at the end.
    renderer.SetSharedMaterials({shared, shared});
    auto* neighbour = Engine::SceneObject::Create("neighbour");
    neighbour->AddComponent<Engine::MeshRenderer>(shared);

    auto& main = object->AddComponent<Engine::Paint::PaintableTexture>(8, 8);
    main.materialIndex = 0;
    Engine::Paint::PaintableTexture* mask = nullptr;
    {
        // Settings are read at Awake, so build the second one inactive.
        object->SetActive(false);
        mask = &object->AddComponent<Engine::Paint::PaintableTexture>(8, 8);
        mask->materialIndex = 1;
        mask->textureProperty = "_Mask";
        object->SetActive(true);
    }
    EXPECT_EQ(renderer.SharedMaterials()[0]->mainTexture, main.Texture());
    EXPECT_EQ(renderer.SharedMaterials()[1]->textures.at("_Mask"), mask->Texture());
    EXPECT_EQ(shared->mainTexture, nullptr);
    EXPECT_TRUE(shared->textures.empty());
    EXPECT_EQ(neighbour->GetComponent<Engine::MeshRenderer>()->SharedMaterial(), shared);
}

TEST_F(PaintableTextureTest, MissingPiecesAreLoggedAndPaintNothing)
{
    TestSupport::LogCapture log;
    auto* bare = Engine::SceneObject::Create("bare");
    auto& noRenderer = bare->AddComponent<Engine::Paint::PaintableTexture>(4, 4);
    EXPECT_TRUE(log.ContainsError("'bare': no MeshRenderer"));

    // A radius of 10 would cover the whole quad if there were one, so zero touched texels can only
    // come from the missing mesh.
    EXPECT_EQ(noRenderer.Paint(Dab({0, 0, 0}, 10.0f, {1, 0, 0, 1})).touched, 0u);
    noRenderer.Paint(Dab({0, 0, 0}, 10.0f, {1, 0, 0, 1}));
    // Two strokes were tried above, yet the error may appear only once in the log.
    std::size_t meshErrors = 0;
    for (const auto& line : log.Lines())
        meshErrors += line.text.find("no mesh to paint") != std::string::npos;
    EXPECT_EQ(meshErrors, 1u); // once, not every frame

    auto noUv = PaintMeshes::Quad({4, 4});
    // Emptied before the paintable texture is made, so the mesh has vertices and triangles but
    // nothing to map them onto the texture.
    noUv->uv[0].clear();
    auto painted = PaintScene::MakePaintable(noUv, 4, 4, Clear, "no uv");
    painted.counter->Count();
    EXPECT_TRUE(log.ContainsError("UV channel 0"));
    EXPECT_EQ(painted.paint->Paint(Dab({2, 2, 0}, 10.0f, {1, 0, 0, 1})).touched, 0u);
    // With no texels to count, the ratio must be a plain 0; a 0 / 0 would give NaN, which fails
    // this comparison.
    EXPECT_EQ(painted.counter->RedRatio(), 0.0f);
    EXPECT_EQ(painted.paint->Texture()->GetPixel(1, 1), Clear);

    // Strokes that make no sense are ignored rather than trusted.
    auto good = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, Clear, "good");
    // Each stroke below has one bad value and is otherwise good. NaN needs its own cases because
    // every ordered comparison with it is false, so a test such as radius <= 0 does not catch it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(good.paint->Paint(Dab({nan, 0, 0}, 1.0f, {1, 0, 0, 1})).touched, 0u);
    EXPECT_EQ(good.paint->Paint(Dab({2, 2, 0}, nan, {1, 0, 0, 1})).touched, 0u);
    EXPECT_EQ(good.paint->Paint(Dab({2, 2, 0}, -1.0f, {1, 0, 0, 1})).touched, 0u);
    EXPECT_EQ(good.paint->Paint(Dab({2, 2, 0}, 1.0f, {nan, 0, 0, 1})).touched, 0u);
    EXPECT_EQ(good.paint->Paint(Dab({2, 2, 0}, 1.0f, {1, 0, 0, 1}, BlendMode::PaintColor, nan)).touched, 0u);
    auto weightless = Dab({2, 2, 0}, 1.0f, {1, 0, 0, 1});
    weightless.strength = nan;
    EXPECT_EQ(good.paint->Paint(weightless).touched, 0u);
    // The centre of texel (2, 2) is 0.71 from (2, 2, 0), within the radius of 1, so an accepted
    // stroke would have left its mark here.
    EXPECT_EQ(good.paint->Texture()->GetPixel(2, 2), Clear);
    // A zero scale flattens the quad onto the line y = 0 and leaves a world matrix without an
    // inverse. The dab lies on that line, so touching nothing is not simply a miss.
    good.object->GetTransform().SetLocalScale({1, 0, 1});
    EXPECT_EQ(good.paint->Paint(Dab({2, 0, 0}, 1.0f, {1, 0, 0, 1})).touched, 0u);
}

// Whatever the object's placement (moved, turned, scaled unevenly, sheared by a turned child
// of a stretched parent), a hard brush paints exactly the texels whose world position lies
// inside its sphere.
TEST_P(PlacementTest, BrushReachesExactlyTheTexelsInsideItsWorldSphere)
{
    const Placement& c = GetParam();
    auto* parent = Engine::SceneObject::Create("parent");
    parent->GetTransform().SetLocalScale(c.parentScale);
    parent->GetTransform().SetLocalEulerAngles(c.parentEuler);
    auto painted = PaintScene::MakePaintable(PaintMeshes::Sphere(1.0f, 16, 8), 64, 32, Clear);
    auto& transform = painted.object->GetTransform();
    transform.SetParent(&parent->GetTransform(), false);
    transform.SetLocalPosition(c.position);
    transform.SetLocalEulerAngles(c.euler);
    transform.SetLocalScale(c.scale);
    const Engine::Matrix4x4 world = transform.LocalToWorldMatrix();
    // Entry i of the surface pairs an object-space position with the index of the pixel it belongs
    // to. The mesh stays unchanged during the loop, so the pointer can be kept.
    const auto* surface = painted.paint->Surface();

    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::size_t reached = 0;
    for (int dab = 0; dab < 40; ++dab)
    {
        // Starts each dab from clear pixels, so an alpha of 255 below means that this very dab
        // reached the texel.
        painted.paint->Fill(Clear);
        // A random direction, normalised onto the unit sphere and then moved to the world, puts
        // the dab's centre on the surface. The 0.01 keeps three zero draws from giving a vector
        // without a direction.
        const Vector3 onSurface = Vector3(
            world *
            Engine::Vector4(glm::normalize(Vector3(unit(random), unit(random), unit(random) + 0.01f)), 1.0f));
        // Maps -1..1 onto a radius of 0.3 to 1.3.
        const float radius = 0.3f + 0.5f * (unit(random) + 1.0f);
        const auto result = painted.paint->Paint(Dab(onSurface, radius, {1, 1, 1, 1}, BlendMode::Replace));
        std::size_t expected = 0;
        for (std::size_t i = 0; i < surface->UsedTexelCount(); ++i)
        {
            const Vector3 p = Vector3(world * Engine::Vector4(surface->Positions()[i], 1.0f));
            const float d = glm::length(p - onSurface);
            if (std::abs(d - radius) < 1e-3f)
                continue; // on the rim: either answer is right
            const bool inside = d < radius;
            expected += inside;
            const Color32 texel = painted.paint->Texture()->Pixels()[surface->PixelIndices()[i]];
            ASSERT_EQ(texel.a == 255, inside) << c.name << " dab " << dab << " entry " << i << " at " << d;
        }
        // The touched count includes rim texels that the loop skipped, hence the slack: 500
        // expected texels allow a difference of 12.
        EXPECT_NEAR(static_cast<double>(result.touched), static_cast<double>(expected), expected * 0.02 + 2);
        reached += expected;
    }
    // Without this, dabs that reached nothing would agree with the expectation too and the test
    // would prove nothing.
    EXPECT_GT(reached, 100u);
}

// The last case turns a child by 45 degrees inside a parent stretched four times along x. The
// product is a shear that no single turn and scale can express, so a brush that only divided its
// radius by a scale would fail there.
INSTANTIATE_TEST_SUITE_P(
    Placements, PlacementTest,
    ::testing::Values(Placement{"Moved", {1, 1, 1}, {0, 0, 0}, {3, -2, 5}, {0, 0, 0}, {1, 1, 1}},
                      Placement{"Turned", {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {30, 60, 15}, {1, 1, 1}},
                      Placement{"Grown", {1, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {2.5f, 2.5f, 2.5f}},
                      Placement{"Squashed", {1, 1, 1}, {0, 0, 0}, {0, 1, 0}, {0, 20, 0}, {3, 1, 0.4f}},
                      Placement{"Sheared", {4, 1, 1}, {0, 0, 10}, {0.5f, 0, 0}, {0, 0, 45}, {1, 0.5f, 1}}));

// The foam and paint layers of a shoe share one mesh, and every spawn of the shoe uses it again.
TEST_F(PaintableTextureTest, LayersOnOneMeshShareTheBakeKeptWithTheMeshUntilItChanges)
{
    auto mesh = PaintMeshes::Quad({4, 4});
    auto foam = PaintScene::MakePaintable(mesh, 4, 4, Clear, "foam");
    auto paint = PaintScene::MakePaintable(mesh, 4, 4, Clear, "paint");
    const Engine::Paint::TexelSurface* shared = foam.paint->Surface();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(paint.paint->Surface(), shared);
    // Another texture size needs other texel positions, so it gets its own bake even on the same
    // mesh.
    EXPECT_NE(PaintScene::MakePaintable(mesh, 8, 8, Clear, "finer").paint->Surface(), shared);

    Engine::SceneObject::DestroyImmediate(foam.object);
    Engine::SceneObject::DestroyImmediate(paint.object);
    // Both users are gone, yet the bake is still there; the same address after the respawn shows
    // that it was reused.
    EXPECT_EQ(Engine::Paint::TexelSurface::SharedState(*mesh, 4, 4), Engine::MeshDerivedCache::State::Made);
    auto respawned = PaintScene::MakePaintable(mesh, 4, 4, Clear, "respawned");
    EXPECT_EQ(respawned.paint->Surface(), shared);
    respawned.counter->Count();
    // Copied now, because a new bake replaces this one once the mesh is marked as modified, and
    // shared is not read after that.
    const float left = shared->PositionBounds().Min().x;

    // Moved 10 to the right and marked: a new bake at the new place, and a recount.
    for (auto& v : mesh->vertices)
        v.x += 10.0f;
    // The vertices were edited in place, so this call is what tells the bake that it is out of
    // date.
    mesh->MarkModified();
    EXPECT_EQ(respawned.paint->Paint(Dab({1.5f, 1.5f, 0}, 0.6f, {1, 0, 0, 1})).touched, 0u);
    // Only the positions moved, not the UVs, so x = 11.5 now leads to the texel that x = 1.5 led
    // to before.
    EXPECT_EQ(respawned.paint->Paint(Dab({11.5f, 1.5f, 0}, 0.6f, {1, 0, 0, 1})).touched, 1u);
    EXPECT_EQ(respawned.paint->Texture()->GetPixel(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_FLOAT_EQ(respawned.paint->Surface()->PositionBounds().Min().x, left + 10.0f);
    // One red texel out of 16, without another call to Count.
    EXPECT_FLOAT_EQ(respawned.counter->RedRatio(), 1.0f / 16.0f);
}
