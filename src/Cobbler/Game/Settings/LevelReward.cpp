/*
 * Reads a reward from JSON; the nested item id and count are required.
 */
#include "Cobbler/Game/Settings/LevelReward.h"

namespace Game::Settings
{

void from_json(const nlohmann::ordered_json& json, LevelReward& reward)
{
    const auto& data = json.at("RewardData");
    data.at("ItemId").get_to(reward.RewardData.ItemId);
    data.at("Count").get_to(reward.RewardData.Count);
    // A missing multiplier falls back to 1, which leaves it optional.
    reward.Multiplier = json.value("Multiplier", 1);
}

} // namespace Game::Settings
