/*
 * Checks the quest configuration as data: the shipped one, installed through the container, and a
 * small one written here as JSON. The reader builds task objects that categories can share, and
 * the configs search them by id or by event type. The last test covers the texts made from such
 * values, descriptions and percentages.
 */
#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/Quest/QuestFixture.h"
#include "QuorvelCommon/Quest/Quests/Config/QuestConfigReader.h"
#include "QuorvelCommon/Quest/Quests/Config/QuestSettingsInstaller.h"
#include "QuorvelCommon/Quest/Ui/MaskableProgress.h"

#include <gtest/gtest.h>

namespace
{
using namespace QuestTests;
using Config::EventType;

TEST(QuestConfigTest, TheShippedConfigurationInstallsAndAnswersItsLookups)
{
    Engine::Di::DiContainer container("Quest");
    Config::QuestSettingsInstaller::Install(container);
    const auto achievements = container.Resolve<Config::AchievementsConfig>();
    const auto daily = container.Resolve<Config::DailyQuestsConfig>();
    // These numbers are tied to the shipped data, so a change there has to be repeated here.
    ASSERT_EQ(achievements->TasksData.size(), 3u);
    EXPECT_EQ(achievements->GetAchievementByType(EventType::TestType1).Id, 102);
    EXPECT_EQ(achievements->GetAchievementByType(EventType::CompleteAchievement).RewardData[0].Amount, 120);
    EXPECT_EQ(daily->RefreshInterval, 86400);
    ASSERT_EQ(daily->Categories.size(), 2u);
    EXPECT_EQ(daily->Categories[0].Size, 2);
    EXPECT_EQ(daily->GetTaskById(204).MetaData.FormatDescription(4), "Log 4 orange events");
    EXPECT_EQ(daily->ExtraReward[1].Amount, 150);
}

TEST(QuestConfigTest, ATaskNamedInTwoCategoriesIsOneTaskFoundOnceByIdAndTwiceByType)
{
    Config::QuestConfigReader reader;
    // A task is given either as a string, naming one defined elsewhere, or as an object written in
    // place. The object reuses id 201 on purpose, to make the lookup by id choose.
    const auto config = reader.ReadDailyQuests(nlohmann::ordered_json::parse(R"({
        "RefreshInterval": 60,
        "Categories": [
            {"Size": 1, "Items": [{"Weight": 1, "TaskData": "Quest/Tasks/Daily/BlueThree"}]},
            {"Size": 1, "Items": [{"Weight": 2, "TaskData": {"Id": 201, "MetaData": {"Name": "Other", "Description": ""},
                "TriggerData": {"EventType": 1, "Rewrite": false, "Parameters": [7]}, "ConditionData": [{"Value": 9}],
                "RewardData": []}}, {"Weight": 1, "TaskData": "Quest/Tasks/Daily/BlueThree"}]}
        ],
        "ExtraReward": []})"));
    // Compares pointers: the same name read twice gives one shared object, not two equal ones.
    EXPECT_EQ(config.Categories[0].Items[0].TaskData, config.Categories[1].Items[1].TaskData);
    EXPECT_EQ(config.GetTaskById(201).MetaData.Name, "Warm up") << "the first category that lists the id";
    EXPECT_TRUE(config.Categories[1].Items[0].TaskData->TriggerData.ListsParameter(7));
    // Without a list in the data the value is absent, which differs from an empty list.
    EXPECT_FALSE(config.Categories[0].Items[0].TaskData->TriggerData.Parameters.has_value());

    std::vector<std::shared_ptr<const Config::TaskData>> found;
    ASSERT_TRUE(config.TryGetTasksByEventType(found, EventType::TestType));
    // The shared task is listed twice and the one written in place once, as all three have the
    // same event type.
    EXPECT_EQ(found.size(), 3u);
    // Starts with one null entry, so a search that cleared the list would be noticed.
    std::vector<std::shared_ptr<const Config::TaskData>> none{nullptr};
    EXPECT_FALSE(config.TryGetTasksByEventType(none, EventType::TestType1));
    EXPECT_EQ(none.size(), 1u) << "the list is left as it was";
    EXPECT_THROW(
        {
            try
            {
                config.GetTaskById(5);
            }
            catch (const std::out_of_range& error)
            {
                EXPECT_STREQ(error.what(), "Not found data from daily task : 5");
                throw;
            }
        },
        std::out_of_range);
}

TEST(QuestConfigTest, DescriptionsTakeTheTargetAndPercentagesKeepOneDecimal)
{
    const Config::MetaData meta{"", "Do {0} of {0}"};
    EXPECT_EQ(meta.FormatDescription(12), "Do 12 of 12");
    // A value without a name of its own is written as its number.
    EXPECT_EQ(Config::EventTypeName(static_cast<EventType>(9)), "9");
    using QuorvelCommon::Quest::Ui::MaskableProgress;
    // Fractions are limited to the range 0 to 1 first, so 1.5 gives 100% and -1 gives 0%. 0.3333
    // is 33.33 percent and keeps one decimal; whole numbers are written without any.
    const std::pair<float, const char*> cases[] = {
        {0.3333f, "33.3%"}, {1.5f, "100%"}, {0.5f, "50%"}, {-1.0f, "0%"}};
    for (const auto& [fraction, text] : cases)
        EXPECT_EQ(MaskableProgress::FormatPercent(fraction), text) << fraction;
}

} // namespace
