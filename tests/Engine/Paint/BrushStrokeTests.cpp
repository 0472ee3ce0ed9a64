/*
 * Tests the two calculations behind a brush on their own, without a texture or scene: Falloff,
 * which turns distance and hardness into a weight, and Apply, which blends one texel with that
 * weight. Expected texels are exact 8-bit values, so rounding is part of what is checked.
 */
#include "Engine/Paint/BrushStroke.h"

#include <gtest/gtest.h>

using Engine::Color;
using Engine::Color32;
using Engine::Paint::BlendMode;
using Engine::Paint::BrushStroke;

TEST(BrushStroke, FalloffIsFlatInsideTheHardCoreAndSmoothToTheEdge)
{
    struct Case
    {
        // d is the distance as a fraction of the radius. With hardness 0.5, d = 0.75 lies halfway
        // between core and edge and gives 0.5. Hardness -3 behaves like 0.
        float d, hardness, expected;
    };
    for (const Case& c :
         {Case{0.0f, 0.0f, 1.0f}, Case{0.5f, 0.5f, 1.0f}, Case{0.99f, 1.0f, 1.0f}, Case{0.5f, 0.0f, 0.5f},
          Case{0.75f, 0.5f, 0.5f}, Case{1.0f, 0.0f, 0.0f}, Case{1.0f, 0.5f, 0.0f}, Case{0.5f, -3.0f, 0.5f}})
        EXPECT_NEAR(BrushStroke::Falloff(c.d, c.hardness), c.expected, 1e-6f) << c.d << " " << c.hardness;
    // Starts at the largest weight and walks outwards; the weight may stay level but must never
    // rise.
    float previous = 1.0f;
    for (float d = 0.0f; d < 1.0f; d += 0.01f)
    {
        const float f = BrushStroke::Falloff(d, 0.3f);
        EXPECT_LE(f, previous);
        previous = f;
    }
}

TEST(BrushStroke, EachModeBlendsInEightBitsAsDocumented)
{
    struct Case
    {
        const char* what;
        BlendMode mode;
        Color color;
        float strength, falloff;
        Color32 texel, expected;
    };
    const Color32 white{255, 255, 255, 255};
    const Color32 clear{0, 0, 0, 0};
    // The weight is strength times falloff, and painting also multiplies in the colour's alpha:
    // 0.5 * 0.5 * 1 = 0.25 of 255 gives 64. Half of 255 rounds up to 128. Erasing a quarter of
    // alpha 200 leaves 150. Replace does not weigh by the colour's alpha but writes it like any
    // other channel.
    const Case cases[] = {
        {"opaque paint, full weight",
         BlendMode::PaintColor,
         {1, 0, 0, 1},
         1.0f,
         1.0f,
         white,
         {255, 0, 0, 255}},
        {"half weight over white",
         BlendMode::PaintColor,
         {1, 0, 0, 1},
         1.0f,
         0.5f,
         white,
         {255, 128, 128, 255}},
        // Over a transparent texel the colour shows unmixed; only alpha says how much.
        {"half weight over clear", BlendMode::PaintColor, {1, 0, 0, 1}, 1.0f, 0.5f, clear, {255, 0, 0, 128}},
        {"colour alpha and strength scale",
         BlendMode::PaintColor,
         {0, 0, 1, 0.5f},
         0.5f,
         1.0f,
         clear,
         {0, 0, 255, 64}},
        {"transparent colour leaves it", BlendMode::PaintColor, {0, 1, 0, 0}, 1.0f, 1.0f, white, white},
        {"erase keeps colour",
         BlendMode::EraseAlpha,
         {0, 0, 0, 1},
         1.0f,
         0.25f,
         {10, 20, 30, 200},
         {10, 20, 30, 150}},
        {"erase at full weight", BlendMode::EraseAlpha, {0, 0, 0, 1}, 1.0f, 1.0f, white, {255, 255, 255, 0}},
        {"replace at full weight writes alpha too",
         BlendMode::Replace,
         {0, 1, 0, 0},
         1.0f,
         1.0f,
         white,
         {0, 255, 0, 0}},
        {"replace halfway", BlendMode::Replace, {0, 0, 1, 0}, 1.0f, 0.5f, white, {128, 128, 255, 128}},
    };
    for (const Case& c : cases)
    {
        BrushStroke stroke;
        stroke.mode = c.mode;
        stroke.color = c.color;
        stroke.strength = c.strength;
        const Color32 got = stroke.Apply(c.texel, c.falloff);
        EXPECT_EQ(got, c.expected) << c.what << ": got " << int(got.r) << "," << int(got.g) << ","
                                   << int(got.b) << "," << int(got.a);
    }
}
