/*
 * Stamps small textures into a render target and counts or reads the resulting texels. Positions
 * and sizes are given in the units of a rectangle, which the renderer maps onto a square target of
 * the given resolution; most expected numbers follow from that ratio. Solid colours and point
 * filtering keep the results exact enough to compare texel by texel. The last test runs the same
 * path through a scene component.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Support/LogCapture.h"
#include "VazeZavOzur/Textures/Renderer/TextureRenderer.h"
#include "VazeZavOzur/Textures/Renderer/TextureRendererTest.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

using Engine::Color;
using Engine::Color32;
using Engine::Vector2;
using Engine::Vector4;
using VazeZavOzur::Textures::Renderer::TextureRenderer;
using VazeZavOzur::Textures::Renderer::TextureRendererProps;

const Color32 kBlack{0, 0, 0, 255};
const Color32 kRed{255, 0, 0, 255};

std::shared_ptr<Engine::Texture2D> Solid(Color32 color)
{
    auto texture = std::make_shared<Engine::Texture2D>(4, 4, color);
    // Point filtering returns stored texels unmixed, which the exact colour comparisons rely on.
    texture->filter = Engine::FilterMode::Point;
    return texture;
}

// Counts exact matches, alpha included, so a blended texel belongs to neither of its source
// colours.
int CountPixels(const Engine::Texture2D& texture, Color32 color)
{
    return static_cast<int>(std::count(texture.Pixels().begin(), texture.Pixels().end(), color));
}

TEST(TextureRendererTests, PlacementIsRelativeToTheRectanglesCentre)
{
    const TextureRenderer renderer({0, 0, 10, 10}, {}, 8);
    struct Case
    {
        Vector2 pos;
        float scale;
        Vector4 st;
    };
    // The first two numbers are the offset from the centre divided by the size, the last two the
    // scale divided by the size. In the second case that is (10 - 5) / 10, (0 - 5) / 10 and 5 /
    // 10.
    const Case cases[] = {
        {{5, 5}, 2, {0, 0, 0.2f, 0.2f}},
        {{10, 0}, 5, {0.5f, -0.5f, 0.5f, 0.5f}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renderer.CalculateST(c.pos, c.scale), c.st);
    // With unequal sides each axis uses its own length. The centre is (0, 4), so the offset is 2 /
    // 8 and -1 / 4, and a scale of 2 gives 2 / 8 and 2 / 4.
    const TextureRenderer wide({-4, 2, 8, 4}, {}, 8);
    EXPECT_EQ(wide.CalculateST({2, 3}, 2), Vector4(0.25f, -0.25f, 0.25f, 0.5f));
}

TEST(TextureRendererTests, StampsOnlyTheirAreaOverTheCleared)
{
    // 20 texels across 10 units, so a unit is two texels.
    TextureRenderer renderer({0, 0, 10, 10}, {}, 20);
    ASSERT_FALSE(renderer.Texture()->HasDepthBuffer());
    renderer.Clear(Color::Black());
    auto& target = *renderer.Texture()->ColorTexture();
    EXPECT_EQ(CountPixels(target, kBlack), 400);

    // Forgets the area touched by Clear, so that what is read below comes from the stamp.
    target.ClearDirty();
    // A 2 x 2 unit stamp centred at (2, 8): texels x 2..5, y 14..17.
    renderer.Render(Solid({255, 255, 255, 255}), {2, 8}, 2, Color(1, 0, 0, 1));
    EXPECT_EQ(CountPixels(target, kRed), 16);
    for (int y = 14; y < 18; ++y)
        for (int x = 2; x < 6; ++x)
            EXPECT_EQ(target.GetPixel(x, y), kRed) << x << "," << y;
    EXPECT_EQ(target.GetPixel(6, 14), kBlack);
    const Engine::PixelRect dirty = target.DirtyRect();
    // The dirty area may be larger than the stamp but must cover it; 6 and 18 are the exclusive
    // ends.
    EXPECT_TRUE(dirty.x <= 2 && dirty.y <= 14 && dirty.x + dirty.width >= 6 && dirty.y + dirty.height >= 18);

    // A half-transparent tint blends with what lies beneath.
    renderer.Render(Solid({255, 255, 255, 255}), {2, 8}, 2, Color(0, 0, 1, 0.5f));
    // Half of the red below and half of the new blue: 127.5 each, rounded to 128.
    EXPECT_EQ(target.GetPixel(3, 15), (Color32{128, 0, 128, 255}));

    // Partly outside the target: clipped, nothing wraps around.
    renderer.Render(Solid({255, 255, 255, 255}), {10, 0}, 2, Color::White());
    // The stamp spans x 9 to 11 and y -1 to 1. A quarter of it lies inside, which is 2 x 2 texels.
    EXPECT_EQ(CountPixels(target, {255, 255, 255, 255}), 4);
    EXPECT_EQ(target.GetPixel(19, 0), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(target.GetPixel(0, 19), kBlack);

    renderer.Clear(Color(0, 1, 0, 1));
    EXPECT_EQ(CountPixels(target, {0, 255, 0, 255}), 400);
}

TEST(TextureRendererTests, FarAndHugeStampsAreClippedAndNonFiniteOnesRefused)
{
    TextureRenderer renderer({0, 0, 10, 10}, {}, 8);
    renderer.Clear(Color::Black());
    auto& target = *renderer.Texture()->ColorTexture();
    // In texels this position is about 8e11, more than a 32-bit integer holds, so it has to be
    // clipped before any such conversion.
    renderer.Render(Solid(kRed), {1e12f, 5}, 2, Color::White());
    EXPECT_EQ(CountPixels(target, kBlack), 64);
    TestSupport::LogCapture log;
    renderer.Render(Solid(kRed), {std::nanf(""), 5}, 2, Color::White());
    EXPECT_EQ(CountPixels(target, kBlack), 64);
    EXPECT_TRUE(log.ContainsError("finite position and scale"));
    // The other extreme: a stamp centred on the target and far larger than it covers every texel.
    renderer.Render(Solid(kRed), {5, 5}, 1e12f, Color::White());
    EXPECT_EQ(CountPixels(target, kRed), 64);
}

TEST(TextureRendererTests, StampingTheTargetOntoItselfReadsTheStateBefore)
{
    TextureRenderer renderer({0, 0, 4, 4}, {}, 4);
    renderer.Clear(Color::Black());
    auto& target = *renderer.Texture()->ColorTexture();
    // The target is also the source here, so it needs point filtering as well.
    target.filter = Engine::FilterMode::Point;
    for (int y = 0; y < 4; ++y)
        target.SetPixel(0, y, kRed); // a red left column
    // The whole target, one texel to the right: texel 2 must get the old texel 1 (black), not the red
    // that texel 1 has just received.
    renderer.Render(renderer.Texture()->ColorTexture(), {3, 2}, 4, Color::White());
    std::vector<Color32> row;
    for (int x = 0; x < 4; ++x)
        row.push_back(target.GetPixel(x, 1));
    EXPECT_EQ(row[0], kRed); // outside the stamp
    EXPECT_EQ(row[1], kRed);
    EXPECT_EQ(row[2], kBlack);
    EXPECT_EQ(row[3], kBlack);
}

// Render and Clear must both return normally although no texture is left to draw into.
TEST(TextureRendererTests, AfterDisposeStampsAreRefused)
{
    TextureRenderer renderer({0, 0, 1, 1}, {}, 4);
    renderer.Dispose();
    EXPECT_EQ(renderer.Texture(), nullptr);
    TestSupport::LogCapture log;
    renderer.Render(Solid(kRed), {0.5f, 0.5f}, 1, Color::White());
    renderer.Clear(Color::White());
    EXPECT_TRUE(log.ContainsError("after Dispose"));
}

TEST(TextureRendererTests, CustomStampingProgramDecidesTheBlend)
{
    TextureRendererProps props;
    // Inverts what is already there and ignores the stamp and the tint, so black turning white
    // proves that this program ran and not the default one.
    props.BlitTexture = [](const Color& target, const Color&, const Color&)
    { return Color(1.0f - target.r, 1.0f - target.g, 1.0f - target.b, 1.0f); };
    TextureRenderer renderer({0, 0, 1, 1}, props, 4);
    renderer.Clear(Color::Black());
    renderer.Render(Solid(kRed), {0.5f, 0.5f}, 1, Color::White());
    EXPECT_EQ(CountPixels(*renderer.Texture()->ColorTexture(), {255, 255, 255, 255}), 16);
}

TEST(TextureRendererTests, TestComponentShowsTheTargetOnItsSurface)
{
    Engine::Runtime runtime;
    auto* surface = Engine::SceneObject::Create("surface");
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->vertices = {{-5, 0, -5}, {5, 0, 5}};
    mesh->uv[0].assign(2, Vector4(0.0f));
    auto& filter = surface->AddComponent<Engine::MeshFilter>(mesh);
    auto& meshRenderer = surface->AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Material>());
    auto* tester = Engine::SceneObject::Create("tester");
    // Kept inactive while the fields are assigned, so that activating it below starts the
    // component with all of them in place.
    tester->SetActive(false);
    auto& test = tester->AddComponent<VazeZavOzur::Textures::Renderer::TextureRendererTest>();
    test.rect = {-5, -5, 10, 10};
    test.resolution = 8;
    test.backgroundColor = Color(0, 0, 1, 1);
    test.renderer = &meshRenderer;
    test.filter = &filter;
    tester->SetActive(true);
    ASSERT_NE(test.Renderer(), nullptr);
    EXPECT_EQ(meshRenderer.GetMaterial().mainTexture, test.Renderer()->Texture()->ColorTexture());
    // The surface is mapped to the same rectangle: its corner at x 5, z 5 gives (5 + 5) / 10 on
    // both axes.
    EXPECT_EQ(mesh->uv[0][1], Vector4(1, 1, 0, 0));
    EXPECT_EQ(CountPixels(*test.Renderer()->Texture()->ColorTexture(), {0, 0, 255, 255}), 64);
    test.tex = Solid(kRed);
    // The centre of the rectangle; with a scale of 10 the stamp covers all of it.
    test.pos = {0, 0};
    test.scale = 10;
    test.Render();
    // The two counts must add up to the whole target, so no background texel may remain.
    EXPECT_EQ(CountPixels(*test.Renderer()->Texture()->ColorTexture(), {255, 255, 255, 255}) +
                  CountPixels(*test.Renderer()->Texture()->ColorTexture(), kRed),
              64);
    test.Clear();
    EXPECT_EQ(CountPixels(*test.Renderer()->Texture()->ColorTexture(), {0, 0, 255, 255}), 64);
}

} // namespace
