/*
 * Pins down how the two quest records look on disk and how they load again. Each test works on its
 * own temporary folder through a data container: registering a record loads its file or creates it
 * with defaults, and Save writes the values in memory. The expected texts fix member order,
 * spacing and type names, so a change to the writer or to the members of a record shows up here as
 * a difference in the saved bytes.
 */
#include "QuorvelCommon/Quest/Data/AchievementsData.h"
#include "QuorvelCommon/Quest/Data/DailyQuestData.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
using QuorvelCommon::Quest::Data::AchievementsData;
using QuorvelCommon::Quest::Data::DailyQuestData;
using QuorvelCommon::SaveSystem::DataContainer;
using QuorvelCommonTests::ReadFile;
using QuorvelCommonTests::TempFolder;

TEST(QuestRecordTest, FreshRecordsAreWrittenInTheCommonForm)
{
    TempFolder folder;
    DataContainer data(folder.Path());
    data.RegisterSaveable(std::make_unique<AchievementsData>())
        .RegisterSaveable(std::make_unique<DailyQuestData>());
    // Registration alone wrote this file, with no call to Save. An empty dictionary still carries
    // its type line, and the file ends without a newline.
    EXPECT_EQ(ReadFile(data.SaveLocation() / "AchievementsData.sav"),
              "{\n"
              "  \"$type\": \"QuorvelCommon.Quest.Scripts.Data.AchievementsData, QuorvelCommon\",\n"
              "  \"Achievements\": {\n"
              "    \"$type\": \"QuorvelCommon.Common.Types.SerializableDictionary<Int32, "
              "QuorvelCommon.Quest.Scripts.Data.AchievementData>, QuorvelCommon\"\n"
              "  }\n"
              "}");
    EXPECT_EQ(data.GetData<DailyQuestData>().RefreshTime, 0) << "due at once";
    const std::string daily = ReadFile(data.SaveLocation() / "DailyQuestData.sav");
    // Searching for three members in one string also fixes their order and spacing.
    EXPECT_NE(daily.find("\"GettingExtraReward\": false,\n  \"RefreshTime\": 0,\n  \"ActiveQuests\": {"),
              std::string::npos)
        << daily;
    // The closing brace follows directly, so this member has to stay the last one in the file.
    EXPECT_NE(daily.find("\"ExtraRewardStep\": 0\n}"), std::string::npos) << daily;
}

TEST(QuestRecordTest, PopulatedRecordsSurviveSaveAndLoadByteIdentically)
{
    TempFolder folder;
    std::string achievements;
    std::string daily;
    {
        // This container ends with the block, so the one opened later can get its values only from
        // the files.
        DataContainer data(folder.Path());
        data.RegisterSaveable(std::make_unique<AchievementsData>())
            .RegisterSaveable(std::make_unique<DailyQuestData>());
        auto& entries = data.GetData<AchievementsData>().Achievements();
        // The three numbers are Value, OldValue and Stage, as the expected text below shows.
        entries.Add(7, {12, 0, 1});
        entries.Add(3, {0, 0, 2}); // insertion order, not key order
        auto& record = data.GetData<DailyQuestData>();
        record.GettingExtraReward = true;
        record.RefreshTime = 1735000000;
        record.ActiveQuests.Add(20, {4, false});
        record.ActiveQuests.Add(10, {9, true});
        record.ArchiveQuests.Add(5, {1, true});
        record.ExtraRewardStep = 2;
        data.Save();
        achievements = ReadFile(data.SaveLocation() / "AchievementsData.sav");
        daily = ReadFile(data.SaveLocation() / "DailyQuestData.sav");
    }
    // 20 was added before 10, so its entry must stand first; sorted keys would turn the two
    // around.
    EXPECT_LT(daily.find("\"20\""), daily.find("\"10\""));
    EXPECT_NE(achievements.find(
                  "\"7\": {\n      \"$type\": \"QuorvelCommon.Quest.Scripts.Data.AchievementData, "
                  "QuorvelCommon\",\n      \"Value\": 12,\n      \"OldValue\": 0,\n      \"Stage\": 1\n"),
              std::string::npos)
        << achievements;

    DataContainer again(folder.Path());
    again.RegisterSaveable(std::make_unique<AchievementsData>())
        .RegisterSaveable(std::make_unique<DailyQuestData>());
    EXPECT_EQ(again.GetData<DailyQuestData>().ActiveQuests.At(10).Progress, 9);
    // Loading keeps the order of the file, 7 before 3, without which the next save could not give
    // the same bytes.
    EXPECT_EQ(again.GetData<AchievementsData>().Achievements().Keys(), (std::vector<int>{7, 3}));
    again.Save();
    EXPECT_EQ(ReadFile(again.SaveLocation() / "AchievementsData.sav"), achievements);
    EXPECT_EQ(ReadFile(again.SaveLocation() / "DailyQuestData.sav"), daily);
}

TEST(QuestRecordTest, AnOlderFileWithoutTheExtraRewardStepLoadsWithItsDefault)
{
    TempFolder folder;
    {
        // Creates the Saves folder and a default file, which the text below then replaces.
        DataContainer data(folder.Path());
        data.RegisterSaveable(std::make_unique<DailyQuestData>());
    }
    // Leaves out the bonus flag, the archive and the bonus step, and inside quest 4 also the
    // reward flag.
    QuorvelCommonTests::WriteFile(
        folder.Path() / "Saves" / "DailyQuestData.sav",
        "{\"$type\": \"QuorvelCommon.Quest.Scripts.Data.DailyQuestData, QuorvelCommon\", "
        "\"RefreshTime\": 50, \"ActiveQuests\": {\"4\": {\"$type\": "
        "\"QuorvelCommon.Quest.Scripts.Data.QuestData, QuorvelCommon\", \"Progress\": 2}}}");
    DataContainer data(folder.Path());
    data.RegisterSaveable(std::make_unique<DailyQuestData>());
    const auto& record = data.GetData<DailyQuestData>();
    EXPECT_EQ(record.RefreshTime, 50);
    EXPECT_EQ(record.ExtraRewardStep, 0);
    EXPECT_EQ(record.ActiveQuests.At(4).Progress, 2);
    // Defaults fill in missing members inside a dictionary entry too, not just at the top level of
    // the record.
    EXPECT_FALSE(record.ActiveQuests.At(4).GettingReward);
}

} // namespace
