/*
 * Follows daily quests from the weighted draw to the payout. The provider draws tasks for each
 * category, the service stores them as the active set and archives the old one, logged events add
 * progress, and the claim commands pay. They share one saved record, which the tests read and
 * change through Daily(). Once initialised, the service compares the clock with the record's
 * RefreshTime when a frame ticks, so a test sets the clock first and ticks afterwards. Several
 * tests make a step fail and check that the record keeps its state.
 */
#include "QuorvelCommon/Quest/Commads/ClaimDailyQuestRewardCommand.h"
#include "QuorvelCommon/Quest/Commads/ClaimExtraRewardCommand.h"
#include "QuorvelCommon/Quest/Providers/DailyTaskDataProvider.h"
#include "QuorvelCommon/Quest/QuestFixture.h"
#include "QuorvelCommon/Quest/Services/DailyQuestService.h"
#include "QuorvelCommon/Quest/Services/QuestClock.h"
#include "QuorvelCommon/Utils/FrameEventsBroadcaster.h"
#include "QuorvelCommon/Utils/RandomSource.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace QuestTests;
using Config::EventType;
using QuorvelCommon::Quest::Providers::DailyTaskDataProvider;

// Gives the ids in the order the quests were added, so a comparison checks the order too.
std::vector<int> Ids(const Data::DailyQuestData::Quests& quests)
{
    return quests.Keys();
}

class DailyQuestTest : public testing::Test, protected QuestFixture
{
protected:
    DailyQuestTest()
    {
        // Two categories (sizes 2 and 1); task 3 is listed in both.
        auto t1 = Task(1, EventType::TestType, {3});
        auto t2 = Task(2, EventType::TestType, {5}, {10}, true);
        auto t3 = Task(3, EventType::TestType1, {2});
        auto t4 = Task(4, EventType::TestType1, {4});
        // With the clock at 1000, the next refresh falls at 1100.
        dailyConfig.RefreshInterval = 100;
        // A category holds the number of tasks to draw, then pairs of weight and task: 3, 5 and 2
        // in the first one.
        dailyConfig.Categories = {{2, {{3, t1}, {5, t2}, {2, t3}}}, {1, {{1, t3}, {4, t4}}}};
        dailyConfig.ExtraReward = {{"coins", 100}, {"keys", 2}, {"coins", 300}};
        clock.Set(1000);
    }

    // Puts the given quests in place as the current period.
    void Activate(std::vector<int> ids)
    {
        // Some tests call this twice; clearing makes the new set replace the old one, with
        // progress back at zero.
        Daily().ActiveQuests.Clear();
        for (int id : ids)
            Daily().ActiveQuests.Add(id, {});
    }

    // The fixed seed makes the draws repeatable. The members below refer to the ones above them,
    // so the order of declaration matters.
    QuorvelCommon::Utils::RandomSource random{7};
    DailyTaskDataProvider tasks{dailyConfig, &random};
    QuorvelCommon::Utils::FrameEventsBroadcaster frames;
    QuorvelCommon::Quest::Services::QuestClock clock;
    // Built from an empty owner, this pointer refers to the member without ever deleting it. The
    // broadcaster has to outlive the service, which holds because it is declared first.
    std::shared_ptr<QuorvelCommon::Utils::FrameEventsBroadcaster> framesShared{
        std::shared_ptr<QuorvelCommon::Utils::FrameEventsBroadcaster>(), &frames};
    QuorvelCommon::Quest::Services::DailyQuestService service{tasks,   dailyConfig, framesShared,
                                                              nullptr, data,        clock};
    QuorvelCommon::Quest::Commads::ClaimDailyQuestRewardCommand claim{content, dailyData};
    QuorvelCommon::Quest::Commads::ClaimExtraRewardCommand claimExtra{dailyData, content};
};

TEST_F(DailyQuestTest, OnePassTakesTheEntryWhoseRunningWeightReachesTheNumber)
{
    auto a = Task(10, EventType::TestType, {1});
    auto b = Task(11, EventType::TestType, {1});
    auto c = Task(12, EventType::TestType, {1});
    // The running weights are 3, 8 and 10. A number of 3.0 still takes a, 3.5 goes on to b, and
    // 9.0 needs c. When the entry reached is already chosen, the walk goes on to later entries and
    // does not return to earlier ones.
    const Config::CategoryData category{1, {{3, a}, {5, b}, {2, c}}};
    struct Case
    {
        double r;
        std::vector<std::shared_ptr<const Config::TaskData>> chosen;
        std::shared_ptr<const Config::TaskData> taken;
    };
    const Case cases[] = {
        {1.0, {}, a},        {3.0, {}, a},  {3.5, {}, b},
        {9.0, {}, c},        {10.0, {}, c}, {3.5, {b}, c}, // taken already: the next one not chosen
        {9.0, {c}, nullptr},                               // the walk ends without a task
        {1.0, {a}, b},
    };
    for (const Case& test : cases)
        EXPECT_EQ(DailyTaskDataProvider::PickInPass(category, test.chosen, test.r), test.taken)
            << "r = " << test.r;
}

TEST_F(DailyQuestTest, ASeededDrawIsReplayedExactly)
{
    // Pinned: saved sets and replays rely on the order of draws for a seed.
    dailyConfig.Categories[1] = {
        1, {{4, Task(4, EventType::TestType1, {4})}, {4, Task(5, EventType::TestType1, {4})}}};
    // Two tasks of the first category, then one of the second. Tasks 4 and 5 are not in the first
    // category, so the two draws cannot clash.
    EXPECT_EQ(Ids(tasks.GetTasks(nullptr)), (std::vector<int>{2, 3, 5}));
    // A new source with the same seed, since the first draw has already moved the other one on.
    QuorvelCommon::Utils::RandomSource again{7};
    DailyTaskDataProvider replay{dailyConfig, &again};
    EXPECT_EQ(Ids(replay.GetTasks(nullptr)), (std::vector<int>{2, 3, 5}));
}

TEST_F(DailyQuestTest, TheFirstTickOfANewPlayerDrawsAndTheNextIsDueAtRefreshTime)
{
    // Leaves task 4 alone in the second category. Task 3 is also in the first, and drawing it
    // twice would make the refresh fail.
    dailyConfig.Categories[1].Items = {{4, Task(4, EventType::TestType1, {4})}};
    // The service follows the frame ticks from here until Dispose.
    service.Initialize();
    frames.Tick();
    auto& record = Daily();
    EXPECT_EQ(record.ActiveQuests.Count(), 3u); // two of the first category, then the second's
    EXPECT_EQ(record.ActiveQuests.Keys().back(), 4);
    // The time of the draw plus the interval: 1000 + 100.
    EXPECT_EQ(record.RefreshTime, 1100);
    EXPECT_EQ(record.ArchiveQuests.Count(), 0u);

    // These marks show later which values went to the archive and which were reset.
    record.ActiveQuests.At(4).Progress = 2;
    record.GettingExtraReward = true;
    clock.Set(1099);
    frames.Tick();
    EXPECT_EQ(record.ActiveQuests.At(4).Progress, 2) << "not due yet";
    clock.Set(1100); // due exactly at RefreshTime
    frames.Tick();
    // The old entry is archived with its progress, while the same task, drawn again, starts from
    // 0.
    EXPECT_EQ(record.ArchiveQuests.At(4).Progress, 2);
    EXPECT_EQ(record.ActiveQuests.At(4).Progress, 0);
    EXPECT_FALSE(record.GettingExtraReward);
    EXPECT_EQ(record.RefreshTime, 1200);

    service.Dispose();
    clock.Set(5000);
    frames.Tick();
    EXPECT_EQ(record.RefreshTime, 1200) << "no refresh after Dispose";
}

TEST_F(DailyQuestTest, AFailedDrawKeepsThePeriodAndWaitsAnIntervalBeforeTheNextTry)
{
    Activate({1, 4});
    auto& record = Daily();
    record.ActiveQuests.At(1).Progress = 3;
    record.GettingExtraReward = true;
    record.ArchiveQuests.Add(9, {});
    // Four different tasks cannot be drawn from three, so the draw is bound to fail.
    dailyConfig.Categories[0].Size = 4; // more than it lists
    EXPECT_THROW(
        {
            try
            {
                service.RefreshQuests();
            }
            catch (const std::logic_error& error)
            {
                EXPECT_STREQ(error.what(), "Not enough tasks in the category");
                throw;
            }
        },
        std::logic_error);
    // The new set is drawn before the record is changed, so active quests, extra reward flag and
    // archive survive the failure.
    EXPECT_EQ(Ids(record.ActiveQuests), (std::vector<int>{1, 4}));
    EXPECT_EQ(record.ActiveQuests.At(1).Progress, 3);
    EXPECT_TRUE(record.GettingExtraReward);
    EXPECT_EQ(Ids(record.ArchiveQuests), (std::vector<int>{9}));
    // RefreshTime moves on even so, to 1000 + 100; otherwise a broken configuration would be tried
    // again on each tick.
    EXPECT_EQ(record.RefreshTime, 1100);
}

TEST_F(DailyQuestTest, ATaskPickedByTwoCategoriesFailsTheDrawWithoutLosingState)
{
    // Copies the shared pointer, because the next line replaces the list it is read from.
    auto t3 = dailyConfig.Categories[0].Items[2].TaskData;
    dailyConfig.Categories = {{1, {{1, t3}}}, {1, {{1, t3}}}};
    Activate({1});
    Daily().GettingExtraReward = true;
    // The second pick of id 3 is refused as a duplicate, so the draw fails instead of giving one
    // quest fewer.
    EXPECT_THROW(service.RefreshQuests(), std::invalid_argument);
    EXPECT_EQ(Ids(Daily().ActiveQuests), (std::vector<int>{1}));
    EXPECT_TRUE(Daily().GettingExtraReward);
}

TEST_F(DailyQuestTest, ACategoryWhoseWeightsCannotReachEnoughTasksFailsInsteadOfDrawingForEver)
{
    // r never falls below 1, so a first entry of weight 0 is never taken.
    dailyConfig.Categories = {
        {2, {{0, Task(20, EventType::TestType, {1})}, {5, Task(21, EventType::TestType, {1})}}}};
    // Two tasks are needed, but the running weights are 0 and 5, so task 21 is the only one a
    // number of 1 or more can reach. Once it is taken, further passes find nothing, and the draw
    // has to give up.
    EXPECT_THROW(tasks.GetTasks(nullptr), std::logic_error);
}

TEST_F(DailyQuestTest, ProgressCountsForActiveQuestsAndNotifiesOnceWhenTheTargetIsCrossed)
{
    Activate({1, 2});
    logger.LogEventWithValue(EventType::TestType, 5); // task 1: 0 -> 5 of 3; task 2 rewrites to 5 of 5
    EXPECT_EQ(Daily().ActiveQuests.At(1).Progress, 5);
    EXPECT_EQ(Daily().ActiveQuests.At(2).Progress, 5);
    // Both targets were crossed, but one banner plays at a time and the other waits.
    ASSERT_EQ(banner.shown.size(), 1u);
    EXPECT_EQ(banner.shown[0].id, 1);
    EXPECT_EQ(banner.shown[0].type, NotificationType::DailyQuest);
    logger.LogEventWithValue(EventType::TestType, 2);
    // Task 1 adds up, 5 + 2 = 7, and is past its target already, so this is no new crossing.
    EXPECT_EQ(Daily().ActiveQuests.At(1).Progress, 7);
    EXPECT_EQ(Daily().ActiveQuests.At(2).Progress, 2) << "Rewrite replaces the progress";
    banner.Finish();
    runtime.Step(0.016f);
    EXPECT_EQ(banner.shown.size(), 2u); // task 2's crossing queued behind task 1's
}

TEST_F(DailyQuestTest, ATaskListedInTwoCategoriesIsCountedOncePerEvent)
{
    std::vector<std::shared_ptr<const Config::TaskData>> found;
    ASSERT_TRUE(dailyConfig.TryGetTasksByEventType(found, EventType::TestType1));
    EXPECT_EQ(found.size(), 3u); // 3 twice, then 4: the lookup lists every item
    Activate({3});
    logger.LogEvent(EventType::TestType1);
    // The lookup returns task 3 twice, yet one event must add 1 and not 2.
    EXPECT_EQ(Daily().ActiveQuests.At(3).Progress, 1);
}

TEST_F(DailyQuestTest, ParameterEventsCountOnlyTasksThatListTheParameter)
{
    // The configuration holds its tasks as const. The cast lets the test add a parameter list to
    // this one in place, where the counting code will find it.
    auto& t1 = const_cast<Config::TaskData&>(*dailyConfig.Categories[0].Items[0].TaskData);
    t1.TriggerData.Parameters = std::vector<int>{7, 8};
    Activate({1, 2});
    logger.LogEventWithParameter(EventType::TestType, 7);
    logger.LogEventWithParameter(EventType::TestType, 9);
    // 7 is in the list and counts; 9 is not and is ignored.
    EXPECT_EQ(Daily().ActiveQuests.At(1).Progress, 1);
    EXPECT_EQ(Daily().ActiveQuests.At(2).Progress, 0) << "no Parameters list: skipped";
    Activate({2});
    logger.LogEventWithParameter(EventType::TestType, 7); // task 1 lists 7 but is not active
    // An event must not create an entry for a quest outside the current set.
    EXPECT_FALSE(Daily().ActiveQuests.ContainsKey(1));
}

TEST_F(DailyQuestTest, AQuestPaysOnceAndNotAfterItWasReplaced)
{
    Activate({1, 2});
    const auto& t1 = dailyConfig.GetTaskById(1);
    claim.Execute(t1, nullptr, nullptr);
    // The first claim marks the quest as paid, so this one returns without paying and without an
    // error.
    claim.Execute(t1, nullptr, nullptr);
    EXPECT_EQ(Coins(), 10);
    Activate({2});
    // Copies what a refresh does to an old quest: out of the active set and into the archive.
    Daily().ArchiveQuests.Add(1, {});
    // The lookup covers active quests only, which is why an archived one can no longer be paid.
    EXPECT_FALSE(dailyData.TryGetDailyQuest(1));
    claim.Execute(dailyConfig.GetTaskById(1), nullptr, nullptr);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(DailyQuestTest, ARewardWithoutAMapperFailsBeforeTheClaimIsRecorded)
{
    auto gems = Task(30, EventType::TestType, {1}, {5}, false, "gems");
    Activate({30});
    EXPECT_THROW(
        {
            try
            {
                // The mapper for the reward type is looked up before the quest is marked as paid.
                // The other way round, a failure would cost the player the reward.
                claim.Execute(*gems, nullptr, nullptr);
            }
            catch (const std::out_of_range& error)
            {
                EXPECT_STREQ(error.what(), "not found mapper from : gems");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_FALSE(Daily().ActiveQuests.At(30).GettingReward) << "still claimable";
    // The extra reward keeps the same order: pay first, then mark.
    EXPECT_THROW(claimExtra.Execute({"gems", 1}, nullptr, nullptr), std::out_of_range);
    EXPECT_FALSE(Daily().GettingExtraReward);
}

TEST_F(DailyQuestTest, ExtraRewardsFollowTheirCycleOneClaimAPeriod)
{
    // Keeps task 3 out of the second category, so that none of the four draws can pick it twice.
    dailyConfig.Categories[1].Items = {{4, Task(4, EventType::TestType1, {4})}};
    std::vector<std::string> paid;
    for (int period = 0; period < 4; ++period)
    {
        // Called directly, so the clock need not move. A refresh allows one new extra claim.
        service.RefreshQuests();
        // Read before the claim, because claiming already moves the window on to the next entry.
        const auto offered = service.CollectDataFromWindow().ExtraReward;
        paid.push_back(offered.Type + " " + std::to_string(offered.Amount));
        claimExtra.Execute(offered, nullptr, nullptr);
        claimExtra.Execute(offered, nullptr, nullptr); // once a period
        if (period == 0)
        {
            const auto after = service.CollectDataFromWindow();
            EXPECT_TRUE(after.GettingExtraReward);
            EXPECT_EQ(after.ExtraReward.Type, "keys") << "the next entry, shown claimed";
        }
    }
    // Three rewards over four periods: the fourth starts the list again.
    EXPECT_EQ(paid, (std::vector<std::string>{"coins 100", "keys 2", "coins 300", "coins 100"}));
    // 100 + 300 + 100; the keys of the second period are counted apart.
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(static_cast<int>(profile.GetCurrencyCount("keys")), 2);
}

TEST_F(DailyQuestTest, WindowDataFollowsTheActiveQuestsInTheirOrder)
{
    // Deliberately not the order of the configuration, to show that the window follows the record.
    Activate({2, 1});
    Daily().ActiveQuests.At(1).Progress = 3;
    Daily().ActiveQuests.At(1).GettingReward = true;
    Daily().RefreshTime = 4321;
    const auto window = service.CollectDataFromWindow();
    ASSERT_EQ(window.QuestItems.size(), 2u);
    EXPECT_EQ(window.QuestItems[0].QuestId, 2);
    // The number is the task's target, 3, not the progress made.
    EXPECT_EQ(window.QuestItems[1].Description, "Reach 3");
    EXPECT_TRUE(window.QuestItems[1].IsGettingReward);
    // Task 1 stands at 3 of 3 and is claimed; task 2 is still at zero and does not count.
    EXPECT_EQ(window.CompletedQuests, 1);
    EXPECT_EQ(window.RefreshTime, 4321);
    EXPECT_EQ(window.ExtraReward.Amount, 100);

    // An active id that no category lists is an error; the window does not skip it.
    Activate({99});
    EXPECT_THROW(
        {
            try
            {
                service.CollectDataFromWindow();
            }
            catch (const std::out_of_range& error)
            {
                EXPECT_STREQ(error.what(), "Not found data from daily task : 99");
                throw;
            }
        },
        std::out_of_range);
}

} // namespace
