#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Game::Settings
{

// What a won level pays; the victory window reads it.
struct LevelReward
{
    static constexpr const char* AssetName = "LevelReward";

    struct Reward
    {
        std::string ItemId;
        int Count = 0;
    };

    Reward RewardData;
    int Multiplier = 1;
};

void from_json(const nlohmann::ordered_json& json, LevelReward& reward);

} // namespace Game::Settings
