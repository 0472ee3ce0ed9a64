#include "../../../bench/Reference/GeometryTestClouds.h"
#include "../../../bench/Reference/TriangulatorReference.h"
#include "Support/LogCapture.h"
#include "VazeZavOzur/Geometry/Triangulation/Triangulator.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Vector3;
using VazeZavOzur::Geometry::Triangulation::Triangulator;

struct OutlineCase
{
    const char* name;
    std::vector<Vector3> outline;
    std::vector<int> triangles;
};

TEST(TriangulatorTests, WorkedOutlinesGiveTheWrittenTriangles)
{
    const std::vector<OutlineCase> cases = {
        // The last step finds 3, 0 and 0 collinear and drops 3.
        {"square", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 1, 2, 0, 2, 3}},
        {"triangle", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {0, 1, 2}},
        {"two points", {{0, 0, 0}, {1, 1, 0}}, {}},
        // z plays no part.
        {"tilted square", {{0, 0, 5}, {0, 1, -3}, {1, 1, 2}, {1, 0, 9}}, {0, 1, 2, 0, 2, 3}},
        // The notch corner 2 is kept while the corners around it are clipped against it.
        {"notch", {{0, 0, 0}, {1, 2, 0}, {2, 0.5f, 0}, {3, 2, 0}, {4, 0, 0}}, {0, 1, 2, 2, 3, 4, 2, 4, 0}},
        // Corner 3 lies inside the first candidate (0, 1, 2), so 1 is kept and the rest fan from it.
        {"blocked ear", {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {1, 3, 0}, {1, 1, 0}}, {1, 2, 3, 1, 3, 4, 1, 4, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Triangulator::Execute(c.outline), c.triangles) << c.name;
}

TEST(TriangulatorTests, OrientationFollowsTheClockwiseConvention)
{
    EXPECT_EQ(Triangulator::Orientation({0, 0, 0}, {0, 1, 0}, {1, 1, 0}), 1);
    EXPECT_EQ(Triangulator::Orientation({0, 0, 0}, {1, 1, 0}, {0, 1, 0}), -1);
    EXPECT_EQ(Triangulator::Orientation({0, 0, 0}, {1, 1, 7}, {2, 2, -3}), 0);
    EXPECT_TRUE(Triangulator::ClockWise({0, 0, 0}, {0, 1, 0}, {1, 1, 0}));
    // A vertex on an edge of the triangle does not count as inside; one strictly inside does.
    const std::vector<Vector3> points = {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {1, 1, 0}, {0.5f, 0.5f, 0}};
    EXPECT_TRUE(Triangulator::ContainsVertex(points, 0, 1, 2));
    const std::vector<Vector3> onEdge = {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {1, 1, 0}};
    EXPECT_FALSE(Triangulator::ContainsVertex(onEdge, 0, 1, 2));
}

TEST(TriangulatorTests, IrreducibleOutlinesFailWithAClearError)
{
    const std::vector<std::vector<Vector3>> outlines = {
        {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}},                // counter-clockwise square
        {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0.5f, -1, 0}}, // bow tie with a tail
    };
    for (const auto& outline : outlines)
    {
        TestSupport::LogCapture log;
        EXPECT_TRUE(Triangulator::Execute(outline).empty());
        EXPECT_TRUE(log.ContainsError("counter-clockwise or self-intersecting"));
    }
    TestSupport::LogCapture log;
    EXPECT_TRUE(Triangulator::Execute(std::vector<Vector3>{{1, 2, 3}}).empty());
    EXPECT_TRUE(log.ContainsError("at least two points"));
}

TEST(TriangulatorTests, MatchesTheWrittenPassesOnRandomClockwiseOutlines)
{
    for (unsigned seed = 1; seed <= 60; ++seed)
    {
        const int count = 3 + static_cast<int>(seed * 37 % 400);
        const std::pair<const char*, std::vector<Vector3>> outlines[] = {
            {"star", GeometryTestClouds::ClockwiseStar(count, seed, seed % 2 ? 0.3f : 0.9f)},
            {"convex", GeometryTestClouds::ClockwiseConvex(count, seed)},
            {"sole", GeometryTestClouds::ClockwiseSole(count)},
        };
        for (const auto& [kind, outline] : outlines)
        {
            const auto expected = TechArtReference::TriangulateReference(outline);
            const auto actual = Triangulator::Execute(outline);
            ASSERT_EQ(actual, expected) << kind << ", seed " << seed << ", " << count << " points";
            // A simple outline of n points gives n - 2 triangles unless collinear points drop out.
            EXPECT_LE(actual.size(), 3u * (count - 2)) << kind << ", seed " << seed;
        }
    }
    // Long outlines, where passes clip long fans of thin triangles.
    for (const auto& outline :
         {GeometryTestClouds::ClockwiseConvex(5000, 3), GeometryTestClouds::ClockwiseSole(5000),
          GeometryTestClouds::ClockwiseStar(3000, 3)})
        EXPECT_EQ(Triangulator::Execute(outline), TechArtReference::TriangulateReference(outline));
}

// A vertex exactly on a diagonal stalls the written passes on an outline that is valid: (7, 5) lies on the
// diagonal from (5, 1) to (8, 7).
TEST(TriangulatorTests, AVertexOnADiagonalStallsWithAnErrorThatSaysSo)
{
    const std::vector<Vector3> outline = {{8, 7, 0}, {8, 1, 0}, {5, 1, 0}, {1, 3, 0}, {7, 5, 0}};
    TestSupport::LogCapture log;
    EXPECT_TRUE(Triangulator::Execute(outline).empty());
    EXPECT_TRUE(log.ContainsError("a vertex lies exactly on a diagonal"));
}

} // namespace
