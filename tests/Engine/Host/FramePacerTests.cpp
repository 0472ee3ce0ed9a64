#include "Engine/Host/FramePacer.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using Engine::Host::FramePacer;
using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// A clock that only moves when a frame works or the pacer sleeps; sleeps land `lateBy` late.
class FakeTime
{
public:
    FramePacer MakePacer()
    {
        return FramePacer([this] { return now; },
                          [this](Clock::time_point until)
                          {
                              sleeps.push_back(until - Clock::time_point{});
                              now = until + lateBy;
                          });
    }

    Clock::time_point now{};
    Clock::duration lateBy{};
    std::vector<Clock::duration> sleeps; // the deadlines slept to, from time zero
};

std::chrono::microseconds Us(Clock::duration d)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(d);
}

TEST(FramePacer, SleepsToEvenDeadlinesAtTheDefaultRateEvenWhenWakingLate)
{
    FakeTime time;
    time.lateBy = 1ms;
    FramePacer pacer = time.MakePacer();
    for (int frame = 0; frame < 3; ++frame)
    {
        time.now += 2ms; // the frame's work
        pacer.EndFrame(-1);
    }
    ASSERT_EQ(time.sleeps.size(), 3u);
    EXPECT_EQ(Us(time.sleeps[0]), 16666us);
    EXPECT_EQ(Us(time.sleeps[1]), 33333us);
    EXPECT_EQ(Us(time.sleeps[2]), 50000us);
}

TEST(FramePacer, FollowsTheTargetAndAnOverrunFrameRestartsTheSchedule)
{
    FakeTime time;
    FramePacer pacer = time.MakePacer();
    time.now += 40ms; // longer than a frame at 30 fps: no sleep, and no rush afterwards
    pacer.EndFrame(30);
    EXPECT_TRUE(time.sleeps.empty());
    time.now += 5ms;
    pacer.EndFrame(30);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_EQ(Us(time.sleeps[0]), 73333us); // 40 ms + 1/30 s
    time.now += 1ms;
    pacer.EndFrame(0); // 0: the default rate
    ASSERT_EQ(time.sleeps.size(), 2u);
    EXPECT_EQ(Us(time.sleeps[1] - time.sleeps[0]), 16666us);
}

} // namespace
