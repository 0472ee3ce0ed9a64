/*
 * Builds the achievement and daily quest configurations from JSON. Each reader method first passes
 * its reference through Load, which yields the asset's content whether it was named or inline,
 * then copies the members out and descends into nested references. Both public methods end in
 * ReadTask, whose cache lasts as long as the reader, so sharing tasks between the two
 * configurations requires one reader for both.
 */
#include "QuorvelCommon/Quest/Quests/Config/QuestConfigReader.h"

#include "Engine/Core/Resources.h"

namespace QuorvelCommon::Quest::Config
{

using Json = nlohmann::ordered_json;

// Keeps no cache: a name is loaded again on each call, and an inline asset is returned as a copy.
Json QuestConfigReader::Load(const Json& reference)
{
    return reference.is_string() ? Engine::Resources::LoadSettings(reference.get<std::string>()) : reference;
}

AchievementsConfig QuestConfigReader::ReadAchievements(const Json& reference)
{
    // Held in a local because the loop walks references into it; looping over a temporary's member
    // would leave them dangling.
    const Json asset = Load(reference);
    AchievementsConfig config;
    for (const Json& task : asset.at("TasksData"))
        config.TasksData.push_back(ReadTask(task));
    return config;
}

DailyQuestsConfig QuestConfigReader::ReadDailyQuests(const Json& reference)
{
    const Json asset = Load(reference);
    DailyQuestsConfig config;
    asset.at("RefreshInterval").get_to(config.RefreshInterval);
    for (const Json& category : asset.at("Categories"))
        config.Categories.push_back(ReadCategory(category));
    for (const Json& reward : asset.at("ExtraReward"))
        config.ExtraReward.push_back(ReadReward(reward));
    return config;
}

CategoryData QuestConfigReader::ReadCategory(const Json& reference)
{
    const Json asset = Load(reference);
    CategoryData category;
    asset.at("Size").get_to(category.Size);
    for (const Json& item : asset.at("Items"))
        category.Items.push_back({item.at("Weight").get<std::int32_t>(), ReadTask(item.at("TaskData"))});
    return category;
}

RewardData QuestConfigReader::ReadReward(const Json& reference)
{
    const Json asset = Load(reference);
    return {asset.at("Type").get<std::string>(), asset.at("Amount").get<std::int32_t>()};
}

std::shared_ptr<const TaskData> QuestConfigReader::ReadTask(const Json& reference)
{
    // The cache is checked before loading, so a repeated name costs no second load and yields the
    // same object, which the draw relies on to recognise a task already chosen.
    if (reference.is_string())
        if (auto known = tasks_.find(reference.get<std::string>()); known != tasks_.end())
            return known->second;
    const Json asset = Load(reference);
    auto task = std::make_shared<TaskData>();
    asset.at("Id").get_to(task->Id);
    const Json meta = Load(asset.at("MetaData"));
    meta.at("Name").get_to(task->MetaData.Name);
    meta.at("Description").get_to(task->MetaData.Description);
    const Json trigger = Load(asset.at("TriggerData"));
    // The number is not checked against the enumerators; an unknown one is kept as it is.
    task->TriggerData.EventType = static_cast<EventType>(trigger.at("EventType").get<std::int32_t>());
    trigger.at("Rewrite").get_to(task->TriggerData.Rewrite);
    // A missing or null member leaves Parameters absent, while an empty array gives a present but
    // empty list.
    if (const auto parameters = trigger.find("Parameters");
        parameters != trigger.end() && !parameters->is_null())
        task->TriggerData.Parameters = parameters->get<std::vector<std::int32_t>>();
    for (const Json& condition : asset.at("ConditionData"))
        task->ConditionData.push_back({Load(condition).at("Value").get<std::int32_t>()});
    for (const Json& reward : asset.at("RewardData"))
        task->RewardData.push_back(ReadReward(reward));
    // Stored only once fully read, so an exception above leaves no partial task in the cache.
    // Inline tasks have no name to be stored under, and each read makes a new object.
    if (reference.is_string())
        tasks_.emplace(reference.get<std::string>(), task);
    return task;
}

} // namespace QuorvelCommon::Quest::Config
