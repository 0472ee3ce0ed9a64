/*
 * Checks cubic and quadratic Bezier evaluation, the tangent, and the search for the curve
 * parameter nearest to a point. Most expectations come from one straight, evenly spaced curve
 * whose results can be worked out by hand.
 */
#include "VazeZavOzur/Extensions/Math/BezierCurve.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Vector3;
using VazeZavOzur::Extensions::Math::BezierCurve;

// With even spacing the curve moves at constant speed: z is 3t and the tangent is (0, 0, 3)
// throughout.
const Vector3 kLine[4] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};

TEST(BezierCurveTests, EvaluatesPointsAndTangents)
{
    struct Case
    {
        float t;
        Vector3 point;
        Vector3 tangent;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 0}, {0, 0, 3}},
        {0.5f, {0, 0, 1.5f}, {0, 0, 3}},
        {1.0f, {0, 0, 3}, {0, 0, 3}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(BezierCurve::Cube(kLine[0], kLine[1], kLine[2], kLine[3], c.t), c.point) << c.t;
        EXPECT_EQ(BezierCurve::Tangent(kLine[0], kLine[1], kLine[2], kLine[3], c.t), c.tangent) << c.t;
    }
    // Interpolation clamps its parameter.
    EXPECT_EQ(BezierCurve::Cube(kLine[0], kLine[1], kLine[2], kLine[3], 2.0f), kLine[3]);
    // At 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0.5 + 0.25 and y is 0.25.
    EXPECT_EQ(BezierCurve::Square({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0.5f), Vector3(0.75f, 0.25f, 0));
    // A curved segment: the tangent at the start points at the first handle, three times as long.
    EXPECT_EQ(BezierCurve::Tangent({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0.0f), Vector3(3, 0, 0));
}

TEST(BezierCurveTests, CubeInverseReturnsTheNearestSample)
{
    float distance = 0.0f;
    // Beyond the end: the last sample lies just below 1, never at 1.
    const float end = BezierCurve::CubeInverse(kLine[0], kLine[1], kLine[2], kLine[3], {0, 0, 10}, distance);
    EXPECT_LT(end, 1.0f);
    EXPECT_GT(end, 0.99f);
    EXPECT_FLOAT_EQ(distance, 10.0f - 3.0f * end);

    // The point lies behind the start, so the first sample wins, at a distance of sqrt(5 * 5 + 4 *
    // 4).
    EXPECT_EQ(BezierCurve::CubeInverse(kLine[0], kLine[1], kLine[2], kLine[3], {0, 5, -4}, distance), 0.0f);
    EXPECT_FLOAT_EQ(distance, std::sqrt(41.0f));

    const float middle =
        BezierCurve::CubeInverse(kLine[0], kLine[1], kLine[2], kLine[3], {1, 0, 1.5f}, distance);
    EXPECT_NEAR(middle, 0.5f, 1e-5f);
    EXPECT_NEAR(distance, 1.0f, 1e-5f);
}

} // namespace
