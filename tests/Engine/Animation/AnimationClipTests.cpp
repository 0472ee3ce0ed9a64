/*
 * Checks how animation curves are evaluated and how a clip combines them with events and a length.
 * The curve tests add keys and compare sampled values; the clip tests map time into the clip,
 * collect the events of a time interval and write a pose to scene objects. An interval leaves out
 * its start unless asked to include it, so adjoining intervals can be chained without reporting an
 * event twice. Only the test that writes to scene objects needs a Runtime.
 */
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Interpolation;
using Engine::Vector3;

namespace
{
struct CurveCase
{
    Interpolation interpolation;
    float time;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CurveCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CurveCase& c, std::ostream* out)
{
    // Indexed by the enumerator's value, so the order has to follow Interpolation, and a mode
    // without an entry would read past the array.
    static const char* const modes[] = {"Linear", "Smooth", "Constant"};
    *out << modes[static_cast<int>(c.interpolation)] << " at " << c.time;
}

class CurveSampling : public ::testing::TestWithParam<CurveCase>
{
};

// The callback returns true after each event because the tests compare the full list for the
// interval, in the order the clip reports it.
std::vector<float> EventTimes(const AnimationClip& clip, float from, float to, bool includeFrom)
{
    std::vector<float> times;
    clip.ForEachEventBetween(from, to, includeFrom,
                             [&](const Engine::AnimationEvent& e)
                             {
                                 times.push_back(e.time);
                                 return true;
                             });
    return times;
}
} // namespace

// Keys (0, 0), (1, 10), (3, 30): each mode at known times, including outside the key range.
TEST_P(CurveSampling, GivesKnownValues)
{
    const CurveCase c = GetParam();
    AnimationCurve<float> curve;
    curve.AddKey(3.0f, 30.0f, c.interpolation); // added out of order on purpose
    curve.AddKey(0.0f, 0.0f, c.interpolation);
    curve.AddKey(1.0f, 10.0f, c.interpolation);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f) << "t=" << c.time;
}

// Linear at 0.25 gives 0.25 * 10 = 2.5, and at 2.0, halfway through the second segment, 10 + 0.5 *
// 20 = 20. Times outside the keys hold the nearest end value, and NaN gives the first one.
// Constant keeps the left key's value until the exact time of the next key: 0 at 0.99, 10 at 1.0.
INSTANTIATE_TEST_SUITE_P(
    Modes, CurveSampling,
    ::testing::Values(
        CurveCase{Interpolation::Linear, -1.0f, 0.0f}, CurveCase{Interpolation::Linear, 0.25f, 2.5f},
        CurveCase{Interpolation::Linear, std::nanf(""), 0.0f}, CurveCase{Interpolation::Linear, 2.0f, 20.0f},
        CurveCase{Interpolation::Linear, 5.0f, 30.0f}, CurveCase{Interpolation::Constant, 0.99f, 0.0f},
        CurveCase{Interpolation::Constant, 1.0f, 10.0f}, CurveCase{Interpolation::Constant, 2.5f, 10.0f},
        // Smooth: flat at the first key, Catmull-Rom slope 10/s at the middle key.
        // First segment: h01(0.5)*10 + h11(0.5)*1*10 = 5 - 1.25.
        CurveCase{Interpolation::Smooth, 0.5f, 3.75f},
        // Second segment (span 2): h00*10 + h10*2*10 + h01*30 at s=0.5.
        CurveCase{Interpolation::Smooth, 2.0f, 5.0f + 2.5f + 15.0f},
        CurveCase{Interpolation::Smooth, 1.0f, 10.0f}));

TEST(AnimationCurveTest, TwoKeySmoothCurveIsSmoothstepAndKeyAtSameTimeReplaces)
{
    AnimationCurve<float> curve;
    curve.AddKey(0.0f, 5.0f, Interpolation::Smooth);
    curve.AddKey(0.0f, 0.0f, Interpolation::Smooth);
    curve.AddKey(2.0f, 1.0f);
    ASSERT_EQ(curve.Keys().size(), 2u);
    // With both ends flat, the curve from 0 to 1 reduces to this polynomial; at s = 0.25 it gives
    // 0.0625 * 2.5 = 0.15625. A surviving first value of 5 would miss it.
    for (const float s : {0.1f, 0.25f, 0.5f, 0.8f})
        EXPECT_NEAR(curve.Evaluate(2.0f * s), s * s * (3.0f - 2.0f * s), 1e-5f);
}

TEST(AnimationCurveTest, QuaternionKeysTakeTheShortWayAndEulerKeysTurnFully)
{
    const auto yaw = [](float degrees) { return Engine::Transform::EulerToQuaternion({0, degrees, 0}); };
    Engine::RotationCurve shortWay;
    shortWay.AddKey(0.0f, yaw(170.0f));
    shortWay.AddKey(1.0f, yaw(-170.0f));
    // Halfway between 170 and -170 the short way is 180, not 0.
    EXPECT_NEAR(std::abs(glm::dot(shortWay.Evaluate(0.5f), yaw(180.0f))), 1.0f, 1e-4f);

    // Yaw 0 and yaw 360 are the same orientation, so blending quaternions would not turn at all.
    // Interpolating the angles gives 180 at the middle, and Smooth agrees there because its weight
    // at 0.5 is also 0.5.
    for (const Interpolation mode : {Interpolation::Linear, Interpolation::Smooth})
    {
        Engine::RotationCurve spin;
        spin.AddEulerKey(0.0f, {0, 0, 0}, mode);
        spin.AddEulerKey(1.0f, {0, 360, 0}, mode);
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(spin.Evaluate(0.5f), yaw(180.0f))), 1.0f, 1e-4f);
        EXPECT_THROW(spin.AddKey(2.0f, yaw(0.0f)), std::logic_error);
    }
}

TEST(AnimationClipTest, LengthClipTimeAndEventOrder)
{
    AnimationClip clip("Clip");
    clip.Curves("").position.AddKey(0.0f, Vector3(0.0f));
    clip.Curves("Child").scale.AddKey(1.5f, Vector3(2.0f));
    clip.AddEvent(0.5f, "B");
    clip.AddEvent(0.5f, "C"); // same time: kept after B
    clip.AddEvent(0.25f, "A");
    // No length has been set yet, so it comes from the last key, the child's scale at 1.5.
    EXPECT_FLOAT_EQ(clip.Length(), 1.5f);
    std::vector<std::string> names;
    for (const auto& e : clip.Events())
        names.push_back(e.functionName);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));

    clip.SetLength(2.0f);
    EXPECT_FLOAT_EQ(clip.Length(), 2.0f);
    // Without looping, time is clamped to the range 0 to 2. With looping it wraps: 5 becomes 1,
    // and 4, a whole number of cycles, becomes 0 and not 2.
    EXPECT_FLOAT_EQ(clip.ClipTime(3.0f), 2.0f);
    EXPECT_FLOAT_EQ(clip.ClipTime(-1.0f), 0.0f);
    clip.SetLooping(true);
    EXPECT_FLOAT_EQ(clip.ClipTime(5.0f), 1.0f);
    EXPECT_FLOAT_EQ(clip.ClipTime(4.0f), 0.0f);

    EXPECT_THROW(clip.AddEvent(-0.1f, "Early"), std::invalid_argument);
    EXPECT_THROW(clip.SetLength(-1.0f), std::invalid_argument);
}

TEST(AnimationClipTest, EventsAreCountedOncePerPassAcrossSplitIntervals)
{
    AnimationClip clip("Clip");
    clip.SetLength(1.0f);
    clip.AddEvent(0.0f, "Start");
    clip.AddEvent(0.5f, "Mid");
    clip.AddEvent(1.0f, "End");
    clip.AddEvent(3.0f, "PastEnd"); // fires at the end

    // Not looping: the start only with includeFrom; the end once, whatever comes after.
    EXPECT_EQ(EventTimes(clip, 0.0f, 0.5f, true), (std::vector<float>{0.0f, 0.5f}));
    EXPECT_EQ(EventTimes(clip, 0.0f, 0.5f, false), (std::vector<float>{0.5f}));
    // The event at 3.0 lies past the length of 1.0, so it is reached together with the end, yet it
    // still reports its own time.
    EXPECT_EQ(EventTimes(clip, 0.5f, 7.0f, false), (std::vector<float>{1.0f, 3.0f}));
    EXPECT_TRUE(EventTimes(clip, 7.0f, 9.0f, false).empty());

    // Looping: one pass per cycle; splitting the span anywhere gives the same total.
    clip.SetLooping(true);
    const std::size_t whole = EventTimes(clip, 0.0f, 3.0f, true).size();
    EXPECT_EQ(whole, 1u + 3u * 4u); // start, then per cycle Mid, End, PastEnd and the next Start
    // Only this first piece includes its start. The later ones pass false, since the piece before
    // has already covered the shared instant.
    std::size_t split = EventTimes(clip, 0.0f, 0.25f, true).size();
    float t = 0.25f;
    for (const float step : {0.25f, 0.5f, 0.75f, 1.0f, 0.25f}) // exact in binary; lands on event times
    {
        split += EventTimes(clip, t, t + step, false).size();
        t += step;
    }
    // Compared exactly on purpose: if the pieces did not add up to the whole span, the two totals
    // would not be comparable.
    ASSERT_EQ(t, 3.0f);
    EXPECT_EQ(split, whole);
}

TEST(AnimationClipTest, SampleWritesOnlyAnimatedPropertiesOfBoundObjects)
{
    Engine::Runtime runtime;
    auto* root = Engine::SceneObject::Create("root");
    auto* child = Engine::SceneObject::Create("child", &root->GetTransform());
    child->GetTransform().SetLocalScale(Vector3(3.0f));

    AnimationClip clip("Clip");
    clip.Curves("").position.AddKey(0.0f, Vector3(0.0f));
    clip.Curves("").position.AddKey(2.0f, Vector3(2.0f, 4.0f, 0.0f));
    clip.Curves("child").rotation.AddEulerKey(0.0f, {0, 0, 0});
    clip.Curves("child").rotation.AddEulerKey(2.0f, {0, 90, 0});
    clip.Curves("child").active.AddKey(0.0f, true);
    clip.Curves("child").active.AddKey(1.0f, false);

    // Targets are given in the order in which the tracks were created: the root's, then the
    // child's. Time 0.5 is a quarter of the way between the keys, so y is 4 * 0.25 = 1 and the yaw
    // is 90 * 0.25 = 22.5. The scale has no keys and keeps its 3.
    clip.Sample(0.5f, {root, child});
    EXPECT_NEAR(root->GetTransform().LocalPosition().y, 1.0f, 1e-5f);
    EXPECT_NEAR(child->GetTransform().LocalEulerAngles().y, 22.5f, 1e-3f);
    EXPECT_EQ(child->GetTransform().LocalScale(), Vector3(3.0f));
    EXPECT_TRUE(child->IsActiveSelf());

    // Sampling the root here would have moved its y to 2, so the unchanged 1 shows the skip. The
    // active key at exactly 1.0 already applies.
    clip.Sample(1.0f, {nullptr, child}); // a null target is skipped
    EXPECT_NEAR(root->GetTransform().LocalPosition().y, 1.0f, 1e-5f);
    EXPECT_FALSE(child->IsActiveSelf());
}

TEST(AnimationClipTest, CurvesHandedOutStayValidWhileMoreTracksAreAdded)
{
    AnimationClip clip("Stitches");
    // The reference is kept while 64 more tracks are added and is written through afterwards, so
    // adding tracks must not move the existing ones.
    auto& first = clip.Curves("Holder").position;
    for (int i = 0; i < 64; ++i)
        clip.Curves("Stitch" + std::to_string(i)).active.AddKey(0.0f, true, Interpolation::Constant);
    first.AddKey(1.0f, Vector3{1.0f, 2.0f, 3.0f});
    EXPECT_EQ(clip.Curves("Holder").position.Evaluate(1.0f), (Vector3{1.0f, 2.0f, 3.0f}));
    // Holder plus 64 stitches: asking again for a known path returns its track and does not add
    // another.
    EXPECT_EQ(clip.Tracks().size(), 65u);
}
