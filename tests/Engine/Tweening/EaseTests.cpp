/*
 * Checks the easing curves through Evaluate: first the ends and out-of-range input for each listed
 * curve, then chosen values in between.
 */
#include "Engine/Tweening/Ease.h"

#include <gtest/gtest.h>

using Engine::Tweening::Ease;
using Engine::Tweening::Evaluate;

namespace
{
// Kept by hand: a curve missing from this list is not covered by the end-point test.
constexpr Ease AllEases[] = {Ease::Linear,   Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                             Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                             Ease::OutCubic, Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
                             Ease::InBounce, Ease::OutBounce};
} // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput)
{
    for (Ease ease : AllEases)
    {
        const int id = static_cast<int>(ease);
        // Exact equality on purpose, so a tween that reaches its end lands on the target without a
        // rounding error.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << id;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << id;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << id;
        EXPECT_EQ(Evaluate(ease, 3.0f), 1.0f) << id;
    }
}

TEST(Ease, KnownValuesInBetween)
{
    struct Case
    {
        Ease ease;
        float t;
        float expected;
    };
    // InBack goes below 0 and OutBack above 1, so clamping applies to the input, not the result.
    // The In and Out forms mirror each other: InBounce at 0.5 is 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.5f, 0.5f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.25f, 0.4726563f}, {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f) << static_cast<int>(c.ease) << " at " << c.t;
}
