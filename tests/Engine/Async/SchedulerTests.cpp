#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Async/Delay.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/TaskCanceled.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace Engine::Async;
using Engine::Time;

namespace
{
constexpr float Step = 0.125f; // exact in binary, so frame times add up exactly

Task<void> CountFrames(int frames, std::vector<int>& resumedAt)
{
    for (int i = 0; i < frames; ++i)
    {
        co_await NextFrame();
        resumedAt.push_back(Time::FrameCount());
    }
}

// Starts a wait from inside a component's Update, the usual place for game code.
class StartsInUpdate : public Engine::Component
{
public:
    std::function<void()> start;
    void Update() override
    {
        if (start)
            std::exchange(start, nullptr)();
    }
};

int FramesUntilDone(Engine::Runtime& runtime, Task<void>& task, int limit = 100)
{
    for (int frame = 1; frame <= limit; ++frame)
    {
        runtime.Step(Step);
        if (task.IsCompleted())
            return frame;
    }
    return -1;
}

// Counts destructions so the tests can see a frame's locals released.
struct Guard
{
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

Task<void> HoldGuardAndWait(CompletionSource<> source, int* destroyed, bool* ranPastAwait)
{
    Guard guard{destroyed};
    co_await source.GetTask();
    *ranPastAwait = true;
}

Task<void> HoldGuardAndAwait(Task<void> inner, int* destroyed, bool* ranPastAwait)
{
    Guard guard{destroyed};
    co_await std::move(inner);
    *ranPastAwait = true;
}

Task<void> HoldGuardAndWaitFrames(int* destroyed, bool* ranPastAwait)
{
    Guard guard{destroyed};
    for (;;)
        co_await NextFrame();
    *ranPastAwait = true;
}
} // namespace

TEST(Scheduler, NextFrameResumesInTheFollowingFrameEachTime)
{
    Engine::Runtime runtime;
    std::vector<int> fromOutside;
    auto outside = CountFrames(3, fromOutside);
    std::vector<int> fromUpdate;
    std::optional<Task<void>> inUpdate;
    auto* object = Engine::SceneObject::Create("starter");
    object->AddComponent<StartsInUpdate>().start = [&] { inUpdate.emplace(CountFrames(2, fromUpdate)); };

    for (int i = 0; i < 4; ++i)
        runtime.Step(Step);
    // Started before frame 1: resumes in frames 1, 2, 3 (each await waits for a later frame).
    EXPECT_EQ(fromOutside, (std::vector<int>{1, 2, 3}));
    // Started in frame 1's Update, before that frame's continuations: still not in frame 1.
    EXPECT_EQ(fromUpdate, (std::vector<int>{2, 3}));
}

TEST(Scheduler, DelayFollowsRealTimeAndDelayGameTimeFollowsScaledTime)
{
    struct Case
    {
        float timeScale;
        int realFrames;
        int gameFrames;
    };
    for (const Case& c : {Case{1.0f, 4, 4}, Case{0.5f, 4, 8}, Case{0.0f, 4, -1}})
    {
        Engine::Runtime runtime;
        Time::SetTimeScale(c.timeScale);
        auto real = Delay(0.5f);
        EXPECT_EQ(FramesUntilDone(runtime, real, 20), c.realFrames) << c.timeScale;
        auto game = DelayGameTime(0.5f);
        EXPECT_EQ(FramesUntilDone(runtime, game, 20), c.gameFrames) << c.timeScale;
    }
}

TEST(Scheduler, ACancelledWaitEndsWithTaskCanceledAtTheNextPass)
{
    Engine::Runtime runtime;
    CancellationSource cancel;
    auto frame = NextFrame(cancel.Token());
    auto delay = Delay(60.0f, cancel.Token());
    auto gameDelay = DelayGameTime(60.0f, cancel.Token());
    runtime.Step(Step);
    EXPECT_TRUE(frame.IsCompleted() && !frame.IsFaulted());
    EXPECT_FALSE(delay.IsCompleted());

    cancel.Cancel();
    EXPECT_FALSE(delay.IsCompleted()) << "cancellation is seen by the scheduler's pass";
    runtime.Step(Step);
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_TRUE(gameDelay.IsCanceled());
    EXPECT_THROW(delay.GetResult(), TaskCanceled);

    auto already = Delay(0.01f, cancel.Token());
    EXPECT_TRUE(already.IsCanceled()) << "a token cancelled before the wait ends it at once";
}

TEST(Scheduler, WaitsNeedARuntime)
{
    auto orphan = NextFrame();
    ASSERT_TRUE(orphan.IsFaulted());
    EXPECT_THROW(orphan.GetResult(), std::logic_error);
}

// The teardown rule: frames nobody owns are destroyed with the runtime, at their suspension point,
// without running on; frames owned by a Task are destroyed when that Task is dropped. ASan checks
// that nothing leaks or is touched after it is freed.
TEST(Scheduler, TeardownDestroysSuspendedTasksWithoutResumingThem)
{
    int destroyed = 0;
    bool ranPastAwait = false;
    CompletionSource<> never;
    std::optional<Task<void>> held;
    {
        Engine::Runtime runtime;
        HoldGuardAndWait(never, &destroyed, &ranPastAwait).Forget();
        HoldGuardAndAwait(HoldGuardAndWait(never, &destroyed, &ranPastAwait), &destroyed, &ranPastAwait)
            .Forget();
        HoldGuardAndWaitFrames(&destroyed, &ranPastAwait).Forget();
        held.emplace(HoldGuardAndWait(never, &destroyed, &ranPastAwait));
        runtime.Step(Step);
        runtime.Step(Step);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 4) << "the forgotten frames, the inner one included";
    held.reset();
    EXPECT_EQ(destroyed, 5);
    never.TrySetResult();
    EXPECT_FALSE(ranPastAwait);
}
