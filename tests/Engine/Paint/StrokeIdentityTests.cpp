// The staged stroke loop against the first-written one (bench/Reference): random strokes of every
// blend mode on a stretched, turned sphere must leave identical pixels, touched and changed
// counts, dirty rectangles and solid counts.
#include "../../../bench/Reference/PaintReference.h"
#include "Engine/Core/Transform.h"
#include "Engine/Paint/StrokeKernel.h"
#include "PaintMeshes.h"
#include "PaintScene.h"

#include <gtest/gtest.h>
#include <random>

using Engine::Color32;
using Engine::Vector3;
using Engine::Paint::BlendMode;

namespace
{
// Fixes the sphere's arguments so that it fits the parameterless function pointer in IdentityCase.
std::shared_ptr<Engine::Mesh> Sphere()
{
    return PaintMeshes::Sphere(1.0f, 24, 12);
}

struct IdentityCase
{
    const char* name;
    int width;
    int height;
    float threshold;
    // A function instead of a finished mesh, so each test builds its own when it runs.
    std::shared_ptr<Engine::Mesh> (*mesh)();
    bool wideLanes; // the eight-lane build where the processor has it, else the four-lane one
};

void PrintTo(const IdentityCase& c, std::ostream* out)
{
    *out << c.name;
}

class StrokeIdentityTest : public ::testing::TestWithParam<IdentityCase>
{
protected:
    void SetUp() override
    {
        // A case that asks for wide lanes falls back to four where the processor lacks them, so it
        // still runs and passes on such machines.
        Engine::Paint::StrokeKernel::wideLanes =
            GetParam().wideLanes && Engine::Paint::StrokeKernel::WideLanesAvailable();
    }
    void TearDown() override
    {
        // The flag is static and would otherwise carry a four-lane case's choice into the tests
        // that run after it.
        Engine::Paint::StrokeKernel::wideLanes = Engine::Paint::StrokeKernel::WideLanesAvailable();
    }
    Engine::Runtime runtime;
};
} // namespace

TEST_P(StrokeIdentityTest, StagedLoopMatchesTheFirstWrittenOne)
{
    const IdentityCase& c = GetParam();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xffu); };

    auto painted = PaintScene::MakePaintable(c.mesh(), c.width, c.height, Color32{});
    auto& transform = painted.object->GetTransform();
    transform.SetLocalPosition({0.3f, -0.2f, 0.1f});
    transform.SetLocalEulerAngles({20, 35, 5});
    transform.SetLocalScale({1.3f, 0.8f, 1.0f});
    // Start from noise, so every blend mode meets partly transparent and solid texels.
    auto& texture = *painted.paint->Texture();
    for (Color32& p : texture.MutablePixels())
        p = {byte(), byte(), byte(), byte()};
    texture.MarkAllDirty();
    painted.counter->SetThreshold(c.threshold);
    // The noise was written straight into the pixels, not by strokes, so the counter has to count
    // afresh to give a correct starting point.
    painted.counter->Count();

    const auto* surface = painted.paint->Surface();
    // From here on two images develop side by side: the texture through Paint and this copy
    // through the reference.
    std::vector<Color32> expected = texture.Pixels();
    std::array<long long, 4> solid{};
    for (int ch = 0; ch < 4; ++ch)
        solid[ch] =
            static_cast<long long>(painted.counter->SolidCount(static_cast<Engine::Paint::Channel>(ch)));
    // The lowest byte value that counts as solid: a threshold of 0.5 gives 127.5 and so 128, and
    // 0.3 gives 76.5 and so 77. The small subtraction keeps a product that should be whole, such
    // as 0.2 * 255 = 51, from being pushed up to 52 by rounding.
    const unsigned level = static_cast<unsigned>(std::ceil(painted.counter->Threshold() * 255.0f - 1e-3f));
    const Engine::Matrix4x4 world = transform.LocalToWorldMatrix();

    for (int i = 0; i < 300; ++i)
    {
        auto onSphere = [&]
        {
            const Vector3 d(unit(random) - 0.5f, unit(random) - 0.5f, unit(random) - 0.5f + 1e-3f);
            // Scaling by 0.9 to 1.1 puts centres a little inside or outside the unit sphere as
            // well as on it, before the object's placement is applied.
            return Vector3(world * Engine::Vector4(glm::normalize(d) * (0.9f + 0.2f * unit(random)), 1.0f));
        };
        Engine::Paint::BrushStroke stroke;
        stroke.to = onSphere();
        // Every third stroke is a sweep between two points; the others are single dabs.
        stroke.from = i % 3 == 0 ? onSphere() : stroke.to;
        // The product of two draws favours small brushes, within a range of 0.02 to 0.82.
        stroke.radius = 0.02f + 0.8f * unit(random) * unit(random);
        // Runs from -0.1 to 1.1, past both ends of the usual 0 to 1, so both loops must treat such
        // values alike. Strength below likewise goes up to 1.2.
        stroke.hardness = i % 7 == 0 ? 1.0f : 1.2f * unit(random) - 0.1f;
        stroke.strength = 1.2f * unit(random);
        stroke.color = {unit(random), unit(random), unit(random), i % 5 == 0 ? 1.0f : unit(random)};
        stroke.mode = static_cast<BlendMode>(i % 3);

        texture.ClearDirty();
        const auto got = painted.paint->Paint(stroke);
        // Paints the same stroke into expected and returns the counts, the bounds of the changed
        // pixels and the change in solid texels per channel.
        const auto want = PaintReference::Paint(*surface, expected, c.width, c.height, world, stroke, level);
        // These checks stop the test at the first difference, since each later stroke builds on
        // the pixels left by this one.
        ASSERT_EQ(got.touched, want.touched) << "stroke " << i;
        ASSERT_EQ(got.changed, want.changed) << "stroke " << i;
        ASSERT_TRUE(texture.Pixels() == expected) << "stroke " << i;
        const Engine::PixelRect& dirty = texture.DirtyRect();
        if (want.changed > 0)
        {
            EXPECT_EQ(dirty.x, want.x0) << "stroke " << i;
            EXPECT_EQ(dirty.y, want.y0) << "stroke " << i;
            // The reference's bounds include both ends, so columns 3 to 5 make a width of 3.
            EXPECT_EQ(dirty.width, want.x1 - want.x0 + 1) << "stroke " << i;
            EXPECT_EQ(dirty.height, want.y1 - want.y0 + 1) << "stroke " << i;
        }
        else
            EXPECT_TRUE(dirty.Empty()) << "stroke " << i;
        for (int ch = 0; ch < 4; ++ch)
        {
            // The counter is not told to recount inside the loop, so its totals must follow each
            // stroke and agree with the sum of the reference's changes.
            solid[ch] += want.solidDelta[static_cast<std::size_t>(ch)];
            ASSERT_EQ(
                static_cast<long long>(painted.counter->SolidCount(static_cast<Engine::Paint::Channel>(ch))),
                solid[ch])
                << "stroke " << i << " channel " << ch;
        }
    }
}

// A power-of-two width takes the shift path for the dirty rectangle, any other the division; the
// stacked islands need full pixel indices where texels close in space lie far apart in the texture.
INSTANTIATE_TEST_SUITE_P(Layers, StrokeIdentityTest,
                         ::testing::Values(IdentityCase{"Square", 128, 128, 0.5f, Sphere, true},
                                           IdentityCase{"SquareFourLanes", 128, 128, 0.5f, Sphere, false},
                                           IdentityCase{"OddWidth", 97, 61, 0.3f, Sphere, true},
                                           IdentityCase{"OddWidthFourLanes", 97, 61, 0.3f, Sphere, false},
                                           IdentityCase{"HighThreshold", 64, 256, 0.9f, Sphere, true},
                                           IdentityCase{"StackedIslands", 512, 512, 0.5f,
                                                        PaintMeshes::StackedQuads, true},
                                           IdentityCase{"StackedIslandsFourLanes", 512, 512, 0.5f,
                                                        PaintMeshes::StackedQuads, false}));
