/*
 * Follows an achievement from a logged event to its paid reward. The logger finds the achievement
 * triggered by the event's type and counts for it, a target crossed asks for a banner, and the
 * claim command pays the stage's reward, moves to the next stage and clears the count. Saved
 * entries, wallet and banner queue come from the fixture and are new for each test. The later
 * tests cover refused wallet updates and the order of banners.
 */
#include "QuorvelCommon/Quest/Commads/ClaimAchievementRewardCommand.h"
#include "QuorvelCommon/Quest/QuestFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace QuestTests;
using Config::EventType;

class AchievementTest : public testing::Test, protected QuestFixture
{
protected:
    // A task takes its id, its event, one target per stage, one reward per stage and the rewrite
    // flag. Task 1 has the targets 5 and 20 and pays 10, then 50. Task 2 shares its event with
    // task 1 on purpose, to show that the first in the list is the one counted.
    AchievementTest()
    {
        achievementsConfig.TasksData = {Task(1, EventType::TestType, {5, 20}, {10, 50}),
                                        Task(2, EventType::TestType, {1}),
                                        Task(3, EventType::TestType1, {100}, {5}, true)};
    }

    // Use it after an event has created the entry; a new player has none.
    Data::AchievementData& Entry(int id) { return Achievements().Achievements().At(id); }

    // Works on the same saved data and wallet that the logger and the checks use.
    QuorvelCommon::Quest::Commads::ClaimAchievementRewardCommand claim{achievementData, content};
};

TEST_F(AchievementTest, StagesAdvanceByClaimsAndEndComplete)
{
    const auto& cfg = *achievementsConfig.TasksData[0];
    // Five events of one each reach the first target exactly, which is already enough for the
    // banner.
    for (int i = 0; i < 5; ++i)
        logger.LogEvent(EventType::TestType);
    EXPECT_EQ(Entry(1).Value, 5);
    EXPECT_FALSE(Achievements().Achievements().ContainsKey(2))
        << "only the first achievement of a type counts";
    ASSERT_EQ(banner.shown.size(), 1u);
    EXPECT_EQ(banner.shown[0].stage, 0);

    logger.LogEventWithValue(EventType::TestType, 2); // 7 of 5: the excess is not carried over
    claim.Execute(cfg, nullptr, nullptr);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Entry(1).Stage, 1);
    EXPECT_EQ(Entry(1).Value, 0);

    logger.LogEventWithValue(EventType::TestType, 20);
    claim.Execute(cfg, nullptr, nullptr);
    // 10 from the first stage and 50 from the second.
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(Entry(1).Stage, 2);
    EXPECT_EQ(banner.shown.size(), 1u) << "announced once per lifetime of the command, whatever the stage";

    // Complete: counting goes on against the last stage's target, and a claim has no reward left.
    logger.LogEventWithValue(EventType::TestType, 25);
    EXPECT_EQ(Entry(1).Value, 25);
    EXPECT_EQ(cfg.TargetOfStage(Entry(1).Stage), 20);
    // Stage 2 has no entry in a list of two rewards. The lookup throws before stage or wallet is
    // touched, as the next two checks show.
    EXPECT_THROW(claim.Execute(cfg, nullptr, nullptr), std::out_of_range);
    EXPECT_EQ(Entry(1).Stage, 2);
    EXPECT_EQ(Coins(), 60);
}

TEST_F(AchievementTest, TargetsClampToTheStagesThereAre)
{
    const auto task = Task(9, EventType::TestType, {3, 6, 9});
    // Stages below 0 use the first target, and stages past the end the last one.
    const int cases[][2] = {{-1, 3}, {0, 3}, {1, 6}, {2, 9}, {3, 9}, {7, 9}};
    for (const auto& [stage, target] : cases)
        EXPECT_EQ(task->TargetOfStage(stage), target) << "stage " << stage;
    // An empty list has no target to clamp to, so it is an error and not a target of 0.
    EXPECT_THROW(Task(8, EventType::TestType, {})->TargetOfStage(0), std::out_of_range);
}

TEST_F(AchievementTest, RewriteNotifiesOnceAtTheCrossing)
{
    // Each value replaces the one before. 120 crosses the target of 100 and raises the banner; 90
    // falls back below it without raising another.
    for (int value : {40, 120, 90})
        logger.LogEventWithValue(EventType::TestType1, value);
    EXPECT_EQ(Entry(3).Value, 90);
    ASSERT_EQ(banner.shown.size(), 1u);
    EXPECT_EQ(banner.shown[0].id, 3);
}

TEST_F(AchievementTest, TheFirstEventCreatesTheEntryEvenForZero)
{
    logger.LogEventWithValue(EventType::TestType1, 0);
    EXPECT_EQ(Entry(3).Value, 0);
    // The event has added entry 3 already, and a second one with the same id is refused, not
    // overwritten.
    EXPECT_THROW(achievementData.AddAchievement(3, {}), std::invalid_argument);
}

TEST_F(AchievementTest, AnEventWithoutAchievementIsNoErrorAndStillCountsDailyTasks)
{
    achievementsConfig.TasksData.pop_back(); // nothing is triggered by TestType1 now
    EXPECT_THROW(
        {
            try
            {
                achievementsConfig.GetAchievementByType(EventType::TestType1);
            }
            catch (const std::out_of_range& error)
            {
                EXPECT_STREQ(error.what(), "Not found achievement data from trigger : TestType1");
                // Thrown again so that EXPECT_THROW still sees the exception; the catch is there
                // to compare the message. The same pattern returns in the tests below.
                throw;
            }
        },
        std::out_of_range);
    dailyConfig.Categories = {{1, {{1, Task(40, EventType::TestType1, {2})}}}};
    // Progress is kept for active quests, so the quest has to be in place before the event.
    Daily().ActiveQuests.Add(40, {});
    EXPECT_NO_THROW(logger.LogEvent(EventType::TestType1));
    EXPECT_EQ(Daily().ActiveQuests.At(40).Progress, 1);
    EXPECT_EQ(Achievements().Achievements().Count(), 0u);
}

TEST_F(AchievementTest, ClaimingWithoutASavedEntryFailsAndPaysNothing)
{
    EXPECT_THROW(
        {
            try
            {
                // No event was logged, so there is no entry for task 2, and the claim stops before
                // paying.
                claim.Execute(*achievementsConfig.TasksData[1], nullptr, nullptr);
            }
            catch (const std::out_of_range& error)
            {
                EXPECT_STREQ(error.what(), "Not found saved data from achievement 2");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(AchievementTest, ARewardWithoutAMapperLeavesTheStageClaimable)
{
    auto gems = Task(5, EventType::TestType, {1}, {3}, false, "gems");
    // Counted directly, because task 5 is not in the configuration and the logger could not find
    // it.
    achievementCounter.IncrementValue(gems, 1);
    // The reward is looked up before the stage moves, so a failure leaves stage 0 and its count of
    // 1 in place.
    EXPECT_THROW(claim.Execute(*gems, nullptr, nullptr), std::out_of_range);
    EXPECT_EQ(Entry(5).Stage, 0);
    EXPECT_EQ(Entry(5).Value, 1);
}

TEST_F(AchievementTest, KeysRewardsAndRefusedWalletUpdatesAreReported)
{
    TestSupport::LogCapture log;
    int walletEvents = 0;
    profile.OnWalletUpdated.Add([&walletEvents] { ++walletEvents; });
    content.ApplyContent({"coins", 25});
    content.ApplyContent({"keys", 2});
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(walletEvents, 2);
    // Taking 100 from 25 coins or 2 keys is refused and the balance stays. Refused coins are
    // logged below error level, refused keys as an error.
    content.ApplyContent({"coins", -100});
    content.ApplyContent({"keys", -100});
    EXPECT_TRUE(log.Contains("Can't added coins"));
    EXPECT_FALSE(log.ContainsError("Can't added coins"));
    EXPECT_TRUE(log.ContainsError("Can't added keys"));
    EXPECT_EQ(Coins(), 25);
}

TEST_F(AchievementTest, BannersPlayInOrderAndOneFailureDoesNotBlockTheRest)
{
    TestSupport::LogCapture log;
    const auto a = Task(1, EventType::TestType, {1});
    notification.ShowNotification(NotificationType::Achievement, a, 0);
    notification.ShowNotification(NotificationType::Achievement, Task(2, EventType::TestType, {1}), 0);
    notification.ShowNotification(NotificationType::DailyQuest, a, 0);  // same id, other kind: its own banner
    // An announcement is known by its kind and task id; a different stage does not make it new.
    notification.ShowNotification(NotificationType::Achievement, a, 1); // announced already
    ASSERT_EQ(banner.shown.size(), 1u) << "one banner at a time";
    // A failed banner frees the queue just as a finished one does, so task 2 follows at once.
    banner.Fail();
    EXPECT_TRUE(log.ContainsError("Quest banner for task 1 failed: no Appear state"));
    ASSERT_EQ(banner.shown.size(), 2u);
    EXPECT_EQ(banner.shown[1].id, 2);
    banner.Finish();
    ASSERT_EQ(banner.shown.size(), 3u);
    EXPECT_EQ(banner.shown[2].type, NotificationType::DailyQuest);
    banner.Finish();
    EXPECT_FALSE(notification.IsPlaying());
    // An emptied queue starts again with the next request.
    notification.ShowNotification(NotificationType::Achievement, Task(3, EventType::TestType, {1}), 0);
    EXPECT_EQ(banner.shown.size(), 4u);
    banner.Finish();
}

} // namespace
