/*
 * Runs progress meters over small painted surfaces to check when they report that painting is
 * finished, then checks where the spray can is held for a given touch. The fixture puts surfaces
 * and meters into the scene, a test edits texels through the stored textures, and a frame step
 * lets the components react. Finish events from the meters of one test all end in the same count,
 * which the assertions read.
 */
#include "Cobbler/Game/Painting/SprayPaintController.h"
#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Paint/ChannelCounter.h"
#include "Engine/Paint/PaintableTexture.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Primitives.h"

#include <gtest/gtest.h>

namespace
{
using Game::Painting::PaintingTargetType;
using Game::Painting::SprayingProgressProvider;

// A 2 x 2 texture on a plane (every texel used): a quarter of it per texel.
class MeterTest : public ::testing::Test
{
protected:
    Engine::Paint::ChannelCounter& Surface(Engine::Color32 fill)
    {
        auto* object = Engine::SceneObject::Create("Surface");
        object->AddComponent<Engine::MeshFilter>(Engine::Primitives::Plane(1.0f, 1.0f));
        object->AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Material>());
        auto& texture = object->AddComponent<Engine::Paint::PaintableTexture>(2, 2, fill);
        textures.push_back(&texture);
        return object->AddComponent<Engine::Paint::ChannelCounter>();
    }
    // Sets both goals to the same number, so a test need not care which of them its target type
    // reads.
    SprayingProgressProvider& Meter(PaintingTargetType type, float goal,
                                    std::vector<Engine::Paint::ChannelCounter*> counters)
    {
        auto& meter = Engine::SceneObject::Create("Meter")->AddComponent<SprayingProgressProvider>();
        meter.targetType = type;
        meter.increaseFinalCount = goal;
        meter.decreaseFinalCount = goal;
        meter.channelCounter = std::move(counters);
        meter.OnPaintingFinish.Add([this](PaintingTargetType) { ++finished; });
        return meter;
    }
    void Frame() { runtime.Step(1.0f / 60.0f); }

    Engine::Runtime runtime;
    std::vector<Engine::Paint::PaintableTexture*> textures;
    // Shared by the meters of a test: a second meter adds to the count left by the first.
    int finished = 0;
};

TEST_F(MeterTest, IncreaseNeedsMoreThanTheGoalAndFiresOnce)
{
    auto& counter = Surface({0, 0, 0, 255});
    Meter(PaintingTargetType::Increase, 0.5f, {&counter});
    Frame();
    textures[0]->Texture()->SetPixel(0, 0, {255, 0, 0, 255});
    textures[0]->Texture()->SetPixel(1, 0, {255, 0, 0, 255});
    Frame();
    EXPECT_FLOAT_EQ(counter.RedRatio(), 0.5f);
    EXPECT_EQ(finished, 0) << "a ratio equal to the goal is not done";
    // The third red texel makes 3 / 4 = 0.75, above the goal of 0.5. The ratio stays there for two
    // frames, so a meter reporting on each frame could be caught.
    textures[0]->Texture()->SetPixel(0, 1, {255, 0, 0, 255});
    Frame();
    Frame();
    EXPECT_EQ(finished, 1);
    textures[0]->Fill({255, 0, 0, 255});
    Frame();
    EXPECT_EQ(finished, 1) << "a meter fires at most once";
}

TEST_F(MeterTest, DecreaseBeforeTheFirstCountIsDoneAtOnce)
{
    auto& counter = Surface({255, 255, 255, 255});
    // The surface is white, so a real count would give a red ratio of 1, far above the goal of
    // 0.2. Finishing therefore shows that the meter went by the value held before any count.
    counter.countOnStart = false;
    Meter(PaintingTargetType::Decrease, 0.2f, {&counter});
    Frame();
    EXPECT_FALSE(counter.HasCounted());
    EXPECT_EQ(finished, 1);
}

TEST_F(MeterTest, TheLastCounterDecides)
{
    auto& painted = Surface({255, 0, 0, 255});
    auto& bare = Surface({0, 0, 0, 255});
    Meter(PaintingTargetType::Increase, 0.5f, {&painted, &bare});
    Frame();
    Frame();
    EXPECT_EQ(finished, 0);
    // Same two surfaces with the order swapped. The fully red one is now last and completes the
    // meter, although the bare one is still in the list.
    Meter(PaintingTargetType::Increase, 0.5f, {&bare, &painted});
    Frame();
    EXPECT_EQ(finished, 1);
}

TEST(SprayPaintController, KeepsTheCanInsideTheScreenBorders)
{
    using Engine::Vector2;
    // On this screen the lift is 600, the floor 200 and the side limits 100 and 900. A touch at
    // height 700 gives 700 - 600 = 100, which is raised to 200.
    const Vector2 screen(1000.0f, 2000.0f);
    struct Case
    {
        Vector2 touch;
        Vector2 can;
    };
    const Case cases[] = {
        {{500, 2000}, {500, 1400}}, // top of the screen: 30 % lower
        {{500, 800}, {500, 200}},   // at 40 %: exactly at the floor
        {{500, 700}, {500, 200}},   // in the bottom 40 %: held at 10 %
        {{0, 1000}, {100, 400}},    // left edge: 10 % of the width
        {{1000, 1000}, {900, 400}}, // right edge: 90 %
    };
    for (const Case& c : cases)
    {
        const Vector2 can = Game::Painting::SprayPaintController::LimitXYByBorders(c.touch, screen);
        EXPECT_NEAR(can.x, c.can.x, 1e-3f) << c.touch.x << "," << c.touch.y;
        EXPECT_NEAR(can.y, c.can.y, 1e-3f) << c.touch.x << "," << c.touch.y;
    }
}
} // namespace
