/*
 * Evaluates an eased and a straight two-key curve inside and outside their time range, and a curve
 * without keys.
 */
#include "VazeZavOzur/Extensions/Math/AnimationCurve.h"

#include <cmath>
#include <gtest/gtest.h>

using VazeZavOzur::Extensions::Math::AnimationCurve;

TEST(TechArtAnimationCurve, EasesBetweenItsKeysAndHoldsTheEndsOutside)
{
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    struct Case
    {
        float time, eased, straight;
    };
    // Time 0.5 is a quarter of the way: 3 * 0.0625 - 2 * 0.015625 = 0.15625 when eased. NaN gives
    // the first key's value.
    for (const Case& c : {Case{-1.0f, 0.0f, 0.0f}, Case{0.5f, 0.15625f, 0.25f}, Case{1.0f, 0.5f, 0.5f},
                          Case{3.0f, 1.0f, 1.0f}, Case{std::nanf(""), 0.0f, 0.0f}})
    {
        EXPECT_NEAR(ease.Evaluate(c.time), c.eased, 1e-6f) << c.time;
        EXPECT_NEAR(linear.Evaluate(c.time), c.straight, 1e-6f) << c.time;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}
