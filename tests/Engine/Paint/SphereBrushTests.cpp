/*
 * Drives a SphereBrush component through runtime frames and checks which texels of a 4x4 quad it
 * turns red. Each test moves the brush object or changes its settings, then steps the runtime; the
 * brush paints during the step, or at once when Stroke is called. The tests cover switching it
 * off, choosing targets by layer, and joining the positions of consecutive frames into a sweep.
 */
#include "Engine/Core/Transform.h"
#include "Engine/Paint/SphereBrush.h"
#include "PaintMeshes.h"
#include "PaintScene.h"

#include <gtest/gtest.h>

using Engine::Color32;
using Engine::Vector3;
using Engine::Paint::SphereBrush;

namespace
{
constexpr Color32 Clear{0, 0, 0, 0};
constexpr Color32 Red{255, 0, 0, 255};

// A 4x4 texture on a 4x4 quad (texel (x, y) centred at object (x + 0.5, y + 0.5)) and a hard
// red brush that covers one texel.
class SphereBrushTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        painted = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, Clear);
        brushObject = Engine::SceneObject::Create("brush");
        brush = &brushObject->AddComponent<SphereBrush>(0.6f, Engine::Color(1, 0, 0, 1));
        brush->hardness = 1.0f;
    }

    Color32 Texel(int x, int y) const { return painted.paint->Texture()->GetPixel(x, y); }
    // Counts exact matches only, so a texel painted at part strength would not be included.
    int RedTexels() const
    {
        int count = 0;
        for (const Color32& c : painted.paint->Texture()->Pixels())
            count += c == Red;
        return count;
    }
    // Only moves the brush; nothing is painted until the next step or Stroke call.
    void MoveTo(Vector3 p) { brushObject->GetTransform().SetPosition(p); }

    Engine::Runtime runtime;
    PaintScene::Painted painted{};
    Engine::SceneObject* brushObject = nullptr;
    SphereBrush* brush = nullptr;
};
} // namespace

TEST_F(SphereBrushTest, PaintsWhereItIsEveryFrameWhileActive)
{
    MoveTo({1.5f, 1.5f, 0});
    runtime.Step(0.016f);
    EXPECT_EQ(Texel(1, 1), Red);
    MoveTo({2.5f, 1.5f, 0});
    runtime.Step(0.016f);
    EXPECT_EQ(Texel(2, 1), Red);
    EXPECT_EQ(RedTexels(), 2);

    // Two ways to stop the brush, each given one step: first its object is inactive, then the
    // object is active but the component is disabled. The brush now sits on texel (3, 3), so a
    // stray stroke would raise the count to 3.
    brushObject->SetActive(false);
    MoveTo({3.5f, 3.5f, 0});
    runtime.Step(0.016f);
    brushObject->SetActive(true);
    brush->SetEnabled(false);
    runtime.Step(0.016f);
    EXPECT_EQ(RedTexels(), 2);

    brush->SetEnabled(true);
    brush->paintEveryFrame = false;
    runtime.Step(0.016f);
    EXPECT_EQ(RedTexels(), 2);
    // A stroke asked for by hand still paints when painting every frame is off.
    const auto result = brush->Stroke();
    EXPECT_EQ(result.changed, 1u);
    EXPECT_EQ(Texel(3, 3), Red);
}

TEST_F(SphereBrushTest, ReachesOnlyActivePaintablesOnItsLayersAndIgnoresItsOwnScale)
{
    auto hidden = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, Clear, "hidden");
    hidden.object->SetActive(false);
    auto other = PaintScene::MakePaintable(PaintMeshes::Quad({4, 4}), 4, 4, Clear, "other layer");
    other.object->SetLayer(5);
    brush->layerMask = ~Engine::LayerMask::Of(5);
    // Were the radius scaled, it would be 6 and cover all 16 texels, since the farthest centre is
    // 4.24 away.
    brushObject->GetTransform().SetLocalScale({10, 10, 10});
    MoveTo({0.5f, 0.5f, 0});
    runtime.Step(0.016f);
    EXPECT_EQ(RedTexels(), 1); // the radius is in world units, not scaled by the brush object
    EXPECT_EQ(hidden.paint->Texture()->GetPixel(0, 0), Clear);
    EXPECT_EQ(other.paint->Texture()->GetPixel(0, 0), Clear);

    // Now active, this object is kept out by the layer mask alone.
    hidden.object->SetActive(true);
    brush->layerMask = Engine::LayerMask::Of(5);
    runtime.Step(0.016f);
    EXPECT_EQ(hidden.paint->Texture()->GetPixel(0, 0), Clear);
    EXPECT_EQ(other.paint->Texture()->GetPixel(0, 0), Red);
    brush->layerMask = Engine::LayerMask::Everything();
    runtime.Step(0.016f);
    EXPECT_EQ(hidden.paint->Texture()->GetPixel(0, 0), Red);
}

TEST_F(SphereBrushTest, SweepJoinsConsecutiveFramesAndRestartsAfterAPause)
{
    brush->sweep = true;
    MoveTo({0.5f, 0.5f, 0});
    runtime.Step(0.016f);
    MoveTo({3.5f, 0.5f, 0});
    // The stroke runs from the previous frame's position to this one and fills row 0; the centres
    // of row 1 are 1 unit away, out of reach.
    runtime.Step(0.016f);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(Texel(x, 0), Red) << x;

    // Hidden and shown again somewhere else: no line across the gap.
    brushObject->SetActive(false);
    runtime.Step(0.016f);
    MoveTo({0.5f, 3.5f, 0});
    brushObject->SetActive(true);
    runtime.Step(0.016f);
    // Four texels from the row plus one new dab. A line across the gap would also pass through the
    // centres of texels (2, 1) and (1, 2) and give 7.
    EXPECT_EQ(RedTexels(), 5);

    // Without the sweep, a jump leaves dots at both ends only.
    painted.paint->Fill(Clear);
    brush->sweep = false;
    MoveTo({0.5f, 1.5f, 0});
    runtime.Step(0.016f);
    MoveTo({3.5f, 1.5f, 0});
    runtime.Step(0.016f);
    EXPECT_EQ(RedTexels(), 2);
}
