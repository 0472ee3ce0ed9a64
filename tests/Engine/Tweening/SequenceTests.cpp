/*
 * Tests how sequences place tweens and pauses on one timeline and run them as the Runtime steps.
 * Append adds at the end, Join starts with the previous step and Insert uses a given time. The
 * tests check positions and the order of completion events at computed times, then early
 * completion, large steps, destroyed targets and refused tweens.
 */
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Tweening;

namespace
{
class SequenceTest : public ::testing::Test
{
protected:
    // The hint of a repair step: float up after a delay, linger, then hide.
    Sequence MakeHint(std::vector<std::string>& events)
    {
        // The target is worked out now, from the hint's position when the sequence is built.
        auto move = Tweens::Move(&hint, hint.Position() + Vector3(0, 0.5f, 0), 1.0f).SetEase(Ease::Linear);
        move.OnComplete().Add([&events] { events.push_back("moved"); });
        // Delay, move and pause add up to 1.2 + 1.0 + 0.75 = 2.95 s. The handlers hold events by
        // reference, so the caller's list must outlive the sequence.
        auto sequence = Tweens::CreateSequence().SetDelay(1.2f).Append(move).AppendInterval(0.75f);
        sequence.OnComplete().Add(
            [this, &events]
            {
                events.push_back("hidden");
                hintObject->SetActive(false);
            });
        return sequence;
    }

    Runtime runtime;
    SceneObject* hintObject = SceneObject::Create("hint");
    Transform& hint = hintObject->GetTransform();
};
} // namespace

TEST_F(SequenceTest, DelayTweenAndIntervalAddUpAndCompleteOnTheRightFrame)
{
    std::vector<std::string> events;
    auto sequence = MakeHint(events);
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.95f);
    int hiddenOnFrame = 0;
    // The limit of 70 frames, 3.5 s, ends the loop even if the sequence never completes.
    for (int frame = 1; frame <= 70 && !hiddenOnFrame; ++frame)
    {
        runtime.Step(0.05f);
        // Frame 24 is 1.2 s, exactly the end of the delay; frame 34 is 1.7 s, half way through the
        // one-second move.
        if (frame == 24)
        {
            EXPECT_EQ(hint.Position(), Vector3(0.0f)) << "still in the delay";
        }
        if (frame == 34)
        {
            EXPECT_NEAR(hint.Position().y, 0.25f, 1e-4f) << "half way up";
        }
        if (!events.empty() && events.back() == "hidden")
            hiddenOnFrame = frame;
    }
    EXPECT_EQ(hiddenOnFrame, 59); // 2.95 s at 0.05 s per frame
    EXPECT_EQ(events, (std::vector<std::string>{"moved", "hidden"}));
    EXPECT_NEAR(hint.Position().y, 0.5f, 1e-6f);
    EXPECT_FALSE(hintObject->IsActiveSelf());
}

TEST_F(SequenceTest, KillCompletingDuringTheDelayFinishesEveryStepInOrderOnce)
{
    std::vector<std::string> events;
    auto sequence = MakeHint(events);
    runtime.Step(0.5f);
    // Killing with completion while still in the delay jumps to the end: the move reaches its
    // target and both handlers run in order. A second kill does nothing.
    sequence.Kill(true);
    EXPECT_EQ(events, (std::vector<std::string>{"moved", "hidden"}));
    EXPECT_EQ(hint.Position(), Vector3(0, 0.5f, 0));
    EXPECT_FALSE(hintObject->IsActiveSelf());
    sequence.Kill(true);
    runtime.Step(3.0f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SequenceTest, JoinStartsWithThePreviousStepAndInsertAtItsOwnTime)
{
    auto* b = SceneObject::Create("b");
    auto* c = SceneObject::Create("c");
    auto* d = SceneObject::Create("d");
    auto sequence =
        Tweens::CreateSequence()
            .Append(Tweens::Move(&hint, {4, 0, 0}, 1.0f).SetEase(Ease::Linear))
            .Join(Tweens::Move(&b->GetTransform(), {0, 2, 0}, 0.5f).SetEase(Ease::Linear))
            .AppendInterval(0.5f)
            .Append(Tweens::Move(&c->GetTransform(), {0, 0, 1}, 1.0f).SetEase(Ease::Linear))
            .Insert(0.25f, Tweens::Move(&d->GetTransform(), {1, 1, 1}, 0.5f).SetEase(Ease::Linear));
    // The first move fills 0 to 1 s and the joined one 0 to 0.5 s. After the pause, c runs from
    // 1.5 to 2.5 s, which sets the length; the inserted move, 0.25 to 0.75 s, does not extend it.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    runtime.Step(0.25f);
    EXPECT_EQ(hint.Position(), Vector3(1, 0, 0));
    EXPECT_EQ(b->GetTransform().Position(), Vector3(0, 1, 0));
    EXPECT_EQ(d->GetTransform().Position(), Vector3(0.0f)) << "starts just now";
    runtime.Step(0.25f);
    EXPECT_EQ(b->GetTransform().Position(), Vector3(0, 2, 0));
    // At 0.5 s, d is 0.25 s into its half-second move, so it is half way.
    EXPECT_EQ(d->GetTransform().Position(), Vector3(0.5f));
    runtime.Step(1.0f); // 1.5 s: the interval is over, c starts now
    EXPECT_EQ(c->GetTransform().Position(), Vector3(0.0f));
    runtime.Step(0.5f);
    EXPECT_EQ(c->GetTransform().Position(), Vector3(0, 0, 0.5f));
    runtime.Step(0.5f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, ABigStepCompletesEveryPassedStepInTimelineOrder)
{
    std::vector<int> order;
    auto sequence = Tweens::CreateSequence();
    auto second = Tweens::Move(&hint, {0, 0, 9}, 0.5f);
    second.OnComplete().Add([&] { order.push_back(2); });
    auto first = Tweens::Move(&hint, {0, 9, 0}, 0.5f);
    first.OnComplete().Add([&] { order.push_back(1); });
    // Added in reverse, the later step first, so the result shows that start times decide the
    // order, not the order of calls.
    sequence.Insert(1.0f, second);
    sequence.Insert(0.0f, first);
    // One step passes both tweens and the gap between them. The second must still start from (0,
    // 9, 0), where the first ended, so y stays out of its result only because it moves to y = 0.
    runtime.Step(5.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(hint.Position(), Vector3(0, 0, 9)) << "the later step took its start from the earlier's end";
}

TEST_F(SequenceTest, ADestroyedTargetEndsTheSequenceQuietly)
{
    TestSupport::LogCapture log;
    std::vector<std::string> events;
    MakeHint(events);
    // At 1.5 s the move is 0.3 s under way, so the target disappears in the middle of a running
    // tween.
    runtime.Step(1.5f);
    Object::Destroy(hintObject);
    runtime.Step(0.1f);
    runtime.Step(5.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SequenceTest, OnlyFreshTweensCanJoinASequence)
{
    auto running = Tweens::Move(&hint, {1, 0, 0}, 1.0f);
    runtime.Step(0.1f);
    auto sequence = Tweens::CreateSequence();
    // A tween that has already advanced on its own cannot be placed on a sequence's timeline.
    EXPECT_THROW(sequence.Append(running), std::logic_error);
    auto fresh = Tweens::Move(&hint, {2, 0, 0}, 1.0f);
    sequence.Append(fresh);
    EXPECT_THROW(Tweens::CreateSequence().Append(fresh), std::logic_error) << "already in a sequence";
    // A default-built Sequence did not come from CreateSequence and accepts no steps.
    EXPECT_THROW(Sequence().Append(Tweens::Move(&hint, {}, 1.0f)), std::logic_error);
}
