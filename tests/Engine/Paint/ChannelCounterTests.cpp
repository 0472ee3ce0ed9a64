/*
 * Checks that ChannelCounter knows how many used texels of a painted texture are solid in each
 * colour channel. After a first Count the numbers have to follow strokes, fills, direct pixel
 * edits and mesh changes without another call. Small quads give results that can be worked out by
 * hand, and a randomly painted sphere is compared with a plain recount. The rest covers
 * thresholds, the state before counting and the destruction of either component.
 */
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "PaintMeshes.h"
#include "PaintScene.h"
#include "Support/LogCapture.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using Engine::Color;
using Engine::Color32;
using Engine::Vector3;
using Engine::Paint::BlendMode;
using Engine::Paint::BrushStroke;
using Engine::Paint::Channel;
using PaintScene::Dab;

namespace
{
constexpr Color32 Clear{0, 0, 0, 0};
constexpr Color32 White{255, 255, 255, 255};
constexpr Channel AllChannels[] = {Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha};

// The order red, green, blue, alpha is shared with BruteForce and the expected arrays, which are
// compared element by element.
std::array<std::size_t, 4> Counts(const Engine::Paint::ChannelCounter& counter)
{
    return {counter.SolidCount(Channel::Red), counter.SolidCount(Channel::Green),
            counter.SolidCount(Channel::Blue), counter.SolidCount(Channel::Alpha)};
}

// Solid texels per channel, counted from the pixels themselves.
std::array<std::size_t, 4> BruteForce(Engine::Paint::PaintableTexture& paint, unsigned level)
{
    // Walks just the pixels the surface lists as used, as the counter should. A comparison adds 1
    // when it holds and 0 otherwise.
    std::array<std::size_t, 4> solid{};
    const auto& pixels = paint.Texture()->Pixels();
    for (std::uint32_t p : paint.Surface()->PixelIndices())
    {
        solid[0] += pixels[p].r >= level;
        solid[1] += pixels[p].g >= level;
        solid[2] += pixels[p].b >= level;
        solid[3] += pixels[p].a >= level;
    }
    return solid;
}

class ChannelCounterTest : public ::testing::Test
{
protected:
    Engine::Runtime runtime;
};

struct KnownStrokes
{
    const char* name;
    Color32 fill;
    std::vector<BrushStroke> strokes;
    std::array<std::size_t, 4> solid; // red, green, blue, alpha of 16 texels
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const KnownStrokes& c, std::ostream* out)
{
    *out << c.name;
}

// A 4x4 texture on a 4x4 quad: texel (x, y) is the unit square at object (x, y), centre
// (x + 0.5, y + 0.5). Hard brushes, so the painted texels are those whose centre is closer
// than the radius.
class KnownStrokesTest : public ::testing::TestWithParam<KnownStrokes>
{
protected:
    Engine::Runtime runtime;
};
} // namespace

TEST_P(KnownStrokesTest, RatiosAreExact)
{
    const KnownStrokes& c = GetParam();
    auto painted = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, c.fill);
    // Counting first, on the bare fill, forces the strokes through the running update. Counting
    // afterwards would hide mistakes in it.
    painted.counter->Count();
    for (const BrushStroke& stroke : c.strokes)
        painted.paint->Paint(stroke);
    EXPECT_EQ(Counts(*painted.counter), c.solid);
    EXPECT_FLOAT_EQ(painted.counter->RedRatio(), static_cast<float>(c.solid[0]) / 16.0f);
    EXPECT_FLOAT_EQ(painted.counter->GreenRatio(), static_cast<float>(c.solid[1]) / 16.0f);
    EXPECT_FLOAT_EQ(painted.counter->BlueRatio(), static_cast<float>(c.solid[2]) / 16.0f);
    EXPECT_FLOAT_EQ(painted.counter->AlphaRatio(), static_cast<float>(c.solid[3]) / 16.0f);
}

// Radius 1.2 reaches the side neighbours at distance 1 but not the diagonals at 1.41: five texels,
// or three in the corner. Two such dabs side by side share two texels, so 5 + 5 - 2 = 8. Clear
// green takes five texels from red, blue and alpha of 16 and leaves green full. A 30% coat gives
// alpha 0.3, a second one 0.3 + 0.7 * 0.3 = 0.51. The colour itself shows at full strength from
// the first coat.
INSTANTIATE_TEST_SUITE_P(
    Strokes, KnownStrokesTest,
    ::testing::Values(
        KnownStrokes{"OneTexel", Clear, {Dab({1.5f, 1.5f, 0}, 0.6f, {1, 0, 0, 1})}, {1, 0, 0, 1}},
        // Neighbours one texel away lie exactly on the radius: outside.
        KnownStrokes{"RadiusOnNeighbours", Clear, {Dab({1.5f, 1.5f, 0}, 1.0f, {1, 0, 0, 1})}, {1, 0, 0, 1}},
        KnownStrokes{"Plus", Clear, {Dab({1.5f, 1.5f, 0}, 1.2f, {1, 0, 0, 1})}, {5, 0, 0, 5}},
        KnownStrokes{"CornerClipped", Clear, {Dab({0.5f, 0.5f, 0}, 1.2f, {0, 1, 1, 1})}, {0, 3, 3, 3}},
        KnownStrokes{"OverlappingDabsCountOnce",
                     Clear,
                     {Dab({1.5f, 1.5f, 0}, 1.2f, {1, 0, 0, 1}), Dab({2.5f, 1.5f, 0}, 1.2f, {1, 0, 0, 1})},
                     {8, 0, 0, 8}},
        KnownStrokes{
            "EraseOneFromFull",
            Clear,
            {Dab({2, 2, 0}, 10.0f, {1, 1, 1, 1}), Dab({2.5f, 2.5f, 0}, 0.6f, {}, BlendMode::EraseAlpha)},
            {16, 16, 16, 15}},
        KnownStrokes{"ReplaceWithClearGreen",
                     White,
                     {Dab({1.5f, 1.5f, 0}, 1.2f, {0, 1, 0, 0}, BlendMode::Replace)},
                     {11, 16, 11, 11}},
        // One coat at 30% alpha stays below half; a second coat crosses it.
        KnownStrokes{"OneWeakCoat", Clear, {Dab({1.5f, 1.5f, 0}, 0.6f, {1, 1, 1, 0.3f})}, {1, 1, 1, 0}},
        KnownStrokes{
            "TwoWeakCoats",
            Clear,
            {Dab({1.5f, 1.5f, 0}, 0.6f, {1, 1, 1, 0.3f}), Dab({1.5f, 1.5f, 0}, 0.6f, {1, 1, 1, 0.3f})},
            {1, 1, 1, 1}},
        KnownStrokes{"MissesTheQuad", Clear, {Dab({2, 2, 3}, 1.0f, {1, 1, 1, 1})}, {0, 0, 0, 0}}));

TEST_F(ChannelCounterTest, ReadsZeroUntilItHasCounted)
{
    auto painted = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, White);
    // Painted before any count, so the erased texel must turn up later in the full count: 15 of 16
    // in alpha, while red stays whole because erasing keeps colour.
    painted.paint->Paint(Dab({1.5f, 1.5f, 0}, 0.6f, {}, BlendMode::EraseAlpha));
    EXPECT_FALSE(painted.counter->HasCounted());
    for (Channel channel : AllChannels)
        EXPECT_EQ(painted.counter->Ratio(channel), 0.0f);
    runtime.Step(0.016f); // countOnStart is off: still nothing
    EXPECT_EQ(painted.counter->AlphaRatio(), 0.0f);

    painted.counter->Count();
    EXPECT_TRUE(painted.counter->HasCounted());
    EXPECT_FLOAT_EQ(painted.counter->AlphaRatio(), 15.0f / 16.0f);
    EXPECT_FLOAT_EQ(painted.counter->RedRatio(), 1.0f);

    // The default counter counts at its first frame.
    auto other = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, White, "other");
    other.counter->countOnStart = true;
    // Switching the option on does not count by itself; the next frame does.
    EXPECT_EQ(other.counter->AlphaRatio(), 0.0f);
    runtime.Step(0.016f);
    EXPECT_FLOAT_EQ(other.counter->AlphaRatio(), 1.0f);
}

TEST_F(ChannelCounterTest, ThresholdDecidesWhatIsSolid)
{
    struct Case
    {
        float threshold;
        std::array<std::size_t, 4> solid;
    };
    // Every texel is (127, 128, 200, 0).
    const Case cases[] = {{0.5f, {0, 16, 16, 0}},   {0.78f, {0, 0, 16, 0}}, {0.8f, {0, 0, 0, 0}},
                          {0.0f, {16, 16, 16, 16}}, {1.0f, {0, 0, 0, 0}},   {-1.0f, {16, 16, 16, 16}}};
    auto painted = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, Clear);
    painted.paint->Fill({127, 128, 200, 0});
    painted.counter->Count();
    for (const Case& c : cases)
    {
        // There is no new Count after this: changing the threshold has to update the numbers by
        // itself.
        painted.counter->SetThreshold(c.threshold);
        EXPECT_EQ(Counts(*painted.counter), c.solid) << c.threshold;
    }
}

TEST_F(ChannelCounterTest, UnusedTexelsAreNeitherCountedNorPainted)
{
    // The quad uses the left half of the texture only.
    auto painted = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}, {0, 0}, {0.5f, 1}), 4, 4, Clear);
    painted.counter->Count();
    // The radius covers the whole quad many times over, so the right half stays clear because no
    // part of the mesh maps to it, not because the brush missed.
    painted.paint->Paint(Dab({2, 2, 0}, 100.0f, {1, 0, 0, 1}));
    EXPECT_EQ(painted.counter->UsedTexelCount(), 8u);
    EXPECT_EQ(painted.counter->SolidCount(Channel::Red), 8u);
    // Ratios divide by the 8 used texels, not by the 16 in the texture, so a fully painted object
    // reads 1.
    EXPECT_FLOAT_EQ(painted.counter->RedRatio(), 1.0f);
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x)
            EXPECT_EQ(painted.paint->Texture()->GetPixel(x, y), Clear) << x << "," << y;
}

TEST_F(ChannelCounterTest, IncrementalCountsMatchAFullRecountAfterRandomStrokes)
{
    auto painted = PaintScene::MakePaintable(PaintMeshes::Sphere(1.0f, 16, 8), 64, 32, Clear);
    auto& transform = painted.object->GetTransform();
    // Moved, turned and unevenly scaled, so the strokes do not line up with the mesh's own axes.
    transform.SetPosition({0.3f, -0.2f, 0.5f});
    transform.SetEulerAngles({20, 45, 10});
    transform.SetLocalScale({1.5f, 0.7f, 1.0f});
    // A second counter on the same texture with another threshold: both must keep up with the same
    // strokes independently.
    auto& loose = painted.object->AddComponent<Engine::Paint::ChannelCounter>(painted.paint, 0.3f);
    loose.countOnStart = false;
    painted.counter->Count();
    loose.Count();

    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(42);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> place(-1.6f, 1.6f);
    const BlendMode modes[] = {BlendMode::PaintColor, BlendMode::EraseAlpha, BlendMode::Replace};
    for (int i = 0; i < 600; ++i)
    {
        BrushStroke stroke;
        stroke.from = Vector3(place(random), place(random), place(random));
        // About half the strokes are single dabs and the others short drags, which take a
        // different shape on the surface.
        stroke.to =
            unit(random) < 0.5f ? stroke.from : stroke.from + Vector3(place(random), 0, place(random)) * 0.3f;
        stroke.radius = 0.05f + unit(random) * 0.6f;
        stroke.hardness = unit(random);
        stroke.strength = unit(random);
        stroke.color = Color(unit(random), unit(random), unit(random), unit(random));
        // The modes take turns, so solid texels are both gained and lost along the way.
        stroke.mode = modes[i % 3];
        painted.paint->Paint(stroke);
        if (i % 100 == 99)
        {
            ASSERT_EQ(Counts(*painted.counter), BruteForce(*painted.paint, 128)) << "after stroke " << i;
            // A threshold of 0.3 is 76.5 in 8 bits, so the lowest solid value is 77. For the
            // default counter above it is 128.
            ASSERT_EQ(Counts(loose), BruteForce(*painted.paint, 77)) << "after stroke " << i;
        }
    }
    // Taken before the recount, to show that the running numbers have not drifted from a fresh
    // count.
    const auto incremental = Counts(*painted.counter);
    painted.counter->Count();
    EXPECT_EQ(Counts(*painted.counter), incremental);
    // Without this, strokes that all missed would let the comparisons pass with zeros.
    EXPECT_GT(incremental[0], 0u); // the strokes did reach the sphere
}

TEST_F(ChannelCounterTest, FollowsEditsMadeOutsideTheBrushes)
{
    auto painted = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, Clear);
    painted.counter->Count();
    // This goes straight to the texture and not through Paint, yet the next read has to include
    // it.
    painted.paint->Texture()->SetPixel(0, 0, {255, 0, 0, 255});
    EXPECT_FLOAT_EQ(painted.counter->RedRatio(), 1.0f / 16.0f);

    painted.paint->Fill(White);
    EXPECT_FLOAT_EQ(painted.counter->GreenRatio(), 1.0f);

    // The mesh changes to use half the texture: the next stroke rebakes and recounts.
    auto mesh = painted.object->GetComponent<Engine::MeshFilter>()->GetMesh();
    // The u range now ends at 0.5, leaving 2 x 4 = 8 used texels, each 2 units wide and 1 high on
    // the quad.
    mesh->SetUv(0, {{0, 0}, {0.5f, 0}, {0, 1}, {0.5f, 1}});
    // The nearest texel centre is now at (1, 0.5), 0.5 away and inside the radius of 0.6. The
    // next, at (1, 1.5), is 1.12 away, so one of 8 is erased.
    painted.paint->Paint(Dab({0.5f, 0.5f, 0}, 0.6f, {}, BlendMode::EraseAlpha));
    EXPECT_EQ(painted.counter->UsedTexelCount(), 8u);
    EXPECT_FLOAT_EQ(painted.counter->AlphaRatio(), 7.0f / 8.0f);
}

TEST_F(ChannelCounterTest, SurvivesEitherSideBeingDestroyedFirst)
{
    auto first = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, White);
    first.counter->Count();
    Engine::Object::DestroyImmediate(first.paint);
    // The counter must let go of the destroyed texture component and not keep a dangling pointer.
    EXPECT_EQ(first.counter->Target(), nullptr);
    EXPECT_FLOAT_EQ(first.counter->AlphaRatio(), 1.0f); // the last count stays readable

    auto second = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, White, "second");
    second.counter->Count();
    Engine::Object::DestroyImmediate(second.counter);
    // Painting still works and reports its one changed texel, though the counter that followed
    // this texture is gone.
    EXPECT_EQ(second.paint->Paint(Dab({1.5f, 1.5f, 0}, 0.6f, {}, BlendMode::EraseAlpha)).changed, 1u);
}

TEST_F(ChannelCounterTest, CountingWithoutAPaintableIsAnError)
{
    TestSupport::LogCapture log;
    auto* object = Engine::SceneObject::Create("lonely");
    // Neither given a paintable nor placed on an object that has one.
    auto& counter = object->AddComponent<Engine::Paint::ChannelCounter>();
    // Count reports the problem in the log and returns, leaving the counter in its uncounted state
    // with ratios of 0.
    counter.Count();
    EXPECT_TRUE(log.ContainsError("no paintable texture"));
    EXPECT_FALSE(counter.HasCounted());
    EXPECT_EQ(counter.RedRatio(), 0.0f);
}
