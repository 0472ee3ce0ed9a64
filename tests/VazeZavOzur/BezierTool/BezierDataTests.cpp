/*
 * Edits a Bezier path and checks points, per-anchor rotations and scales, change notices and the
 * sampling of the result. Every third point is an anchor with two handles between neighbours, so n
 * segments need 3n + 1 points and n + 1 rotations and scales. Tests start from the path that Reset
 * gives or from MakeCurvedPath, make an edit, and compare the lists. Refused edits must return
 * false, log an error and leave everything as it was.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Support/LogCapture.h"
#include "VazeZavOzur/BezierTool/Data/BezierData.h"
#include "VazeZavOzur/Extensions/Math/BezierCurve.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace
{

using Engine::Quaternion;
using Engine::Vector3;
using VazeZavOzur::BezierTool::Data::BezierData;

// The default path lies on the z axis, so its z values alone describe it.
std::vector<float> Zs(const std::vector<Vector3>& points)
{
    std::vector<float> zs;
    for (const auto& p : points)
        zs.push_back(p.z);
    return zs;
}

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// q and -q are the same rotation, hence the absolute value. The limit lets a difference of about
// half a degree pass.
bool SameRotation(const Quaternion& a, const Quaternion& b)
{
    return std::abs(glm::dot(a, b)) > 0.99999f;
}

class BezierDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object = Engine::SceneObject::Create("path");
        data = &object->AddComponent<BezierData>();
        data->Reset();
        // Subscribed after Reset, so the count starts at 0; tests that reset again and then count
        // set it back themselves.
        data->SubscribeOnChanges([this] { ++changes; });
    }

    // Three segments that bend, so that beautifying has something to straighten.
    void MakeCurvedPath()
    {
        data->Points() = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {4, 0, 2}, {4, 0, 3},
                          {5, 0, 4}, {6, 0, 6}, {6, 1, 7}, {7, 0, 8}, {8, 0, 9}};
        // Ten points have anchors at 0, 3, 6 and 9, so four entries are needed. The quaternion
        // takes w first, which makes this the identity.
        data->Rotations().assign(4, Quaternion(1, 0, 0, 0));
        data->Scales().assign(4, Vector3(1.0f));
    }

    Engine::Runtime runtime;
    Engine::SceneObject* object = nullptr;
    BezierData* data = nullptr;
    int changes = 0;
};

TEST_F(BezierDataTest, ResetGivesTwoSegmentsAlongZ)
{
    // The anchors are at -1, 4 and 9; the other values are handles.
    EXPECT_EQ(Zs(data->Points()), (std::vector<float>{-1, 1, 2, 4, 6, 7, 9}));
    EXPECT_EQ(data->Rotations().size(), 3u);
    EXPECT_EQ(data->Scales(), std::vector<Vector3>(3, Vector3(1.0f)));
    EXPECT_EQ(data->StartPoint(), Vector3(0, 0, -1));
    EXPECT_TRUE(data->HasValidLayout());
}

TEST_F(BezierDataTest, ButifySegmentsSpreadsTheMiddleHandlesAndCollapsesStraightOuterOnes)
{
    ASSERT_TRUE(data->GetBezierButificator().ButifySegments(3));
    // A quarter of -1 .. 9 on each side of 4; u + v is zero on a straight path, so the outer handles land on
    // their anchors, and neither outer anchor has a second handle to mirror.
    EXPECT_EQ(Zs(data->Points()), (std::vector<float>{-1, -1, 1.5f, 4, 6.5f, 9, 9}));
}

TEST_F(BezierDataTest, ButifyOfAnEndRebuildsFromTheValuesBeforeTheEdit)
{
    // Point 1 lands at -1 + (2 - -1) / 2 = 0.5 and point 2 at 4 - (4 - 1) / 2 = 2.5. Had point 2
    // used the moved point 1, it would land at 2.25.
    ASSERT_TRUE(data->Butify(0));
    // Every handle gets half the projection of its reference point, read before any handle moved.
    EXPECT_EQ(Zs(data->Points()), (std::vector<float>{-1, 0.5f, 2.5f, 4, 5.5f, 7.5f, 9}));
    EXPECT_EQ(changes, 1);

    data->Reset();
    // The path is symmetrical about 4, so starting from the other end gives the same list.
    ASSERT_TRUE(data->Butify(6));
    EXPECT_EQ(Zs(data->Points()), (std::vector<float>{-1, 0.5f, 2.5f, 4, 5.5f, 7.5f, 9}));
}

TEST_F(BezierDataTest, ButifyOfAnInnerAnchorMirrorsTheNextHandle)
{
    MakeCurvedPath();
    // A copy, because the edit rewrites the list it comes from.
    const Vector3 farHandle = data->Points()[7];
    ASSERT_TRUE(data->Butify(3));
    const auto& p = data->Points();
    // The middle handles run parallel to the chord between the neighbouring anchors.
    ExpectNear(p[4] - p[3], (p[6] - p[0]) * 0.25f, "leaving handle");
    // The neighbours are (0, 0, 0) and (6, 0, 6), so a quarter of the chord is (1.5, 0, 1.5),
    // added for the leaving handle and subtracted here.
    ExpectNear(p[2] - p[3], (p[0] - p[6]) * 0.25f, "entering handle");
    // The handle entering anchor 6 now continues the line of that anchor's other handle, which stays.
    EXPECT_EQ(p[7], farHandle);
    const Vector3 in = glm::normalize(p[5] - p[6]);
    const Vector3 out = glm::normalize(p[7] - p[6]);
    // Unit vectors that point in opposite directions have a dot product of -1.
    EXPECT_NEAR(glm::dot(in, out), -1.0f, 1e-5f);
}

TEST_F(BezierDataTest, ButifyBlendsTheRollAndScaleOfTheNeighbours)
{
    data->Rotations()[2] = glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1));
    data->Scales()[0] = Vector3(1, 2, 3);
    data->Scales()[2] = Vector3(3, 4, 5);
    // Point 3 is anchor 1, so it takes the middle of entries 0 and 2: 45 degrees between 0 and 90,
    // and (2, 3, 4) between the two scales.
    ASSERT_TRUE(data->Butify(3));
    EXPECT_TRUE(SameRotation(data->Rotations()[1], glm::angleAxis(glm::radians(45.0f), Vector3(0, 0, 1))));
    EXPECT_EQ(data->Scales()[1], Vector3(2, 3, 4));
}

TEST_F(BezierDataTest, EditsTheLayoutCannotServeChangeNothing)
{
    struct Case
    {
        const char* name;
        // The lambdas capture nothing, so they convert to plain function pointers.
        bool (*edit)(BezierData&);
    };
    const Case cases[] = {
        {"remove the second-to-last anchor", [](BezierData& d) { return d.RemoveControlPoint(3); }},
        {"remove a handle", [](BezierData& d) { return d.RemoveControlPoint(4); }},
        {"remove past the end", [](BezierData& d) { return d.RemoveControlPoint(9); }},
        {"butify a handle", [](BezierData& d) { return d.Butify(1); }},
        {"butify a negative index", [](BezierData& d) { return d.Butify(-3); }},
        {"insert after the last anchor",
         [](BezierData& d) {
             return d.AddControlPoint(6, {0, 0, 10});
         }},
        {"insert at a handle",
         [](BezierData& d) {
             return d.AddControlPoint(1, {0, 0, 1});
         }},
    };
    for (const auto& c : cases)
    {
        data->Reset();
        const auto points = data->Points();
        const auto rotations = data->Rotations();
        const auto scales = data->Scales();
        // Cleared after Reset, so that only notices from the edit itself count.
        changes = 0;
        // A fresh capture for each case, so an error logged by an earlier edit cannot satisfy this
        // one.
        TestSupport::LogCapture log;
        EXPECT_FALSE(c.edit(*data)) << c.name;
        EXPECT_TRUE(log.ContainsError("nothing changed")) << c.name;
        EXPECT_EQ(data->Points(), points) << c.name;
        EXPECT_EQ(data->Rotations(), rotations) << c.name;
        EXPECT_EQ(data->Scales(), scales) << c.name;
        EXPECT_EQ(changes, 0) << c.name;
    }

    // A single segment has no anchor with neighbours, and losing an end would leave no segment.
    data->Points().resize(4);
    // Cut to two entries to match the two anchors left, so the refusals below come from the
    // missing neighbours and not from lists that disagree.
    data->Rotations().resize(2);
    data->Scales().resize(2);
    TestSupport::LogCapture log;
    EXPECT_FALSE(data->Butify(0));
    EXPECT_FALSE(data->Butify(3));
    EXPECT_FALSE(data->RemoveControlPoint(0));
    EXPECT_FALSE(data->RemoveControlPoint(3));
    EXPECT_EQ(data->Points().size(), 4u);

    // Lists that do not match each other are not edited at all.
    data->Reset();
    // Leaves two scales for three anchors.
    data->Scales().pop_back();
    EXPECT_FALSE(data->Butify(3));
    EXPECT_TRUE(log.ContainsError("do not match"));
}

TEST_F(BezierDataTest, RemovingAnAnchorKeepsTheLayoutAndTellsListeners)
{
    struct Case
    {
        const char* name;
        int index;
        std::vector<float> zs;
    };
    // An end anchor takes three points with it: -1, 1 and 2 at the front, or 6, 7 and 9 at the
    // back.
    const Case cases[] = {
        {"first", 0, {4, 6, 7, 9}},
        {"last", 6, {-1, 1, 2, 4}},
    };
    for (const auto& c : cases)
    {
        data->Reset();
        data->Scales() = {Vector3(1), Vector3(2), Vector3(3)};
        changes = 0;
        ASSERT_TRUE(data->RemoveControlPoint(c.index)) << c.name;
        EXPECT_EQ(Zs(data->Points()), c.zs) << c.name;
        EXPECT_TRUE(data->HasValidLayout()) << c.name;
        EXPECT_EQ(changes, 1) << c.name;
    }
    // Looks at the state the "last" case left behind, where the third scale went with its anchor.
    EXPECT_EQ(data->Scales(), (std::vector<Vector3>{Vector3(1), Vector3(2)}));

    // An inner anchor goes with its two handles; the handles around the following anchor are rebuilt.
    MakeCurvedPath();
    changes = 0;
    // Ten points become seven, and the anchors once at 6 and 9 move up to 3 and 6.
    ASSERT_TRUE(data->RemoveControlPoint(3));
    EXPECT_EQ(data->Points().size(), 7u);
    EXPECT_EQ(data->Rotations().size(), 3u);
    EXPECT_EQ(data->Points()[0], Vector3(0, 0, 0));
    EXPECT_EQ(data->Points()[3], Vector3(6, 0, 6));
    EXPECT_EQ(data->Points()[6], Vector3(8, 0, 9));
    EXPECT_EQ(changes, 1);
}

TEST_F(BezierDataTest, InsertingAnAnchorSplitsTheSegmentInLocalSpace)
{
    // AddControlPoint takes a world position; with this offset, (10, 0, 1.5) becomes (0, 0, 1.5)
    // in the stored points.
    object->GetTransform().SetPosition({10, 0, 0});
    // The new anchor goes between entries 0 and 1 and takes their middle: 45 degrees, and a scale
    // of (1 + 3) / 2 = 2.
    data->Rotations()[1] = glm::angleAxis(glm::radians(90.0f), Vector3(0, 0, 1));
    data->Scales()[1] = Vector3(3.0f);
    ASSERT_TRUE(data->AddControlPoint(0, {10, 0, 1.5f}));
    const auto& p = data->Points();
    ASSERT_EQ(p.size(), 10u);
    ASSERT_EQ(data->Rotations().size(), 4u);
    ASSERT_EQ(data->Scales().size(), 4u);
    EXPECT_EQ(p[3], Vector3(0, 0, 1.5f));
    // The new handles sit a quarter of the chord (5) along the tangent, then the outer handles are rescaled.
    EXPECT_EQ(p[2], Vector3(0, 0, 0.25f));
    // A quarter of 5 is 1.25, which puts the handles at 1.5 - 1.25 = 0.25 and 1.5 + 1.25 = 2.75.
    EXPECT_EQ(p[4], Vector3(0, 0, 2.75f));
    // The anchor that was at index 3 has moved on by the three inserted points.
    EXPECT_EQ(p[6], Vector3(0, 0, 4));
    EXPECT_TRUE(SameRotation(data->Rotations()[1], glm::angleAxis(glm::radians(45.0f), Vector3(0, 0, 1))));
    EXPECT_EQ(data->Scales()[1], Vector3(2.0f));
    EXPECT_EQ(changes, 1);
}

TEST_F(BezierDataTest, MoveThroughReportsEachSegmentFromItsFirstStep)
{
    struct Case
    {
        float step;
        std::vector<float> ts;
    };
    // Sampling begins at t = step, so the start of a segment is not reported, and a step above 1
    // reports nothing.
    const Case cases[] = {
        {0.5f, {0.5f, 1.0f}},
        {0.25f, {0.25f, 0.5f, 0.75f, 1.0f}},
        // 0.3 accumulates to just above 0.9; the end of the segment is not reached exactly.
        {0.3f, {0.3f, 0.6f, 0.90000004f}},
        {1.5f, {}},
    };
    const auto& path = data->GetBezierTransform();
    for (const auto& c : cases)
    {
        std::vector<int> froms;
        std::vector<Vector3> positions;
        data->MoveThrough(c.step,
                          [&](int from, Vector3 position, Quaternion, Vector3)
                          {
                              froms.push_back(from);
                              positions.push_back(position);
                          });
        std::vector<int> expectedFroms;
        std::vector<Vector3> expectedPositions;
        // The two segments start at points 0 and 3, and t starts over in each.
        for (int from : {0, 3})
            for (float t : c.ts)
            {
                expectedFroms.push_back(from);
                expectedPositions.push_back(path.GetPosition(from, t));
            }
        EXPECT_EQ(froms, expectedFroms) << c.step;
        // An exact comparison, so the sampled t must match to the last bit; that is why
        // 0.90000004f is spelled out above.
        EXPECT_EQ(positions, expectedPositions) << c.step;
    }
}

TEST_F(BezierDataTest, MoveThroughRefusesStepsThatCannotAdvance)
{
    // Zero would stay in place, a negative step would move away from the end, and NaN makes every
    // ordered comparison false.
    for (float step : {0.0f, -0.5f, NAN})
    {
        TestSupport::LogCapture log;
        int calls = 0;
        data->MoveThrough(step, [&](int, Vector3, Quaternion, Vector3) { ++calls; });
        EXPECT_EQ(calls, 0) << step;
        EXPECT_TRUE(log.ContainsError("must be positive")) << step;
    }
}

TEST_F(BezierDataTest, WorldRotationCarriesTheTransformTwice)
{
    object->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    const auto& path = data->GetBezierTransform();
    // Along +z with identity rolls the path rotation is the identity.
    EXPECT_TRUE(SameRotation(path.GetPathRotation(0, 0.5f), Quaternion(1, 0, 0, 0)));
    // The transform's 90 degrees count twice here, which gives 180 about y.
    EXPECT_TRUE(
        SameRotation(path.GetWorldRotation(0, 0.5f), glm::angleAxis(glm::radians(180.0f), Vector3(0, 1, 0))));

    object->GetTransform().SetLocalScale(Vector3(2.0f));
    data->Scales()[0] = Vector3(1, 1, 1);
    data->Scales()[1] = Vector3(3, 1, 1);
    // Halfway the scales blend to (2, 1, 1), and the transform doubles that to (4, 2, 2). The 90
    // degree turn about y then carries x to -z and z to x.
    ExpectNear(path.GetWorldScale(0, 0.5f), Vector3(2, 2, -4), "world scale");
}

TEST_F(BezierDataTest, PathRotationPastTheLastSegmentIsTheEnd)
{
    MakeCurvedPath();
    const auto& path = data->GetBezierTransform();
    // The segments start at 0, 3 and 6, so this is the very end of the path; 9 is the last anchor
    // and starts no segment, and the t given with it has no effect.
    const Quaternion end = path.GetPathRotation(6, 1.0f);
    EXPECT_EQ(path.GetPathRotation(9, 0.2f), end);
    EXPECT_EQ(path.GetPathRotation(42, 0.0f), end);
    // The end's forward is the last segment's final tangent, from its entering handle to its anchor.
    const Vector3 forward = end * Vector3(0, 0, 1);
    ExpectNear(forward, glm::normalize(Vector3(8, 0, 9) - Vector3(7, 0, 8)), "forward");
}

} // namespace
