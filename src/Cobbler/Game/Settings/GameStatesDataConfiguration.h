#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Game::Settings
{

// Templates (resource names) of the scene data objects a shoe's repair needs.
struct GameStatesDataConfiguration
{
    static constexpr const char* AssetName = "GameStatesDataConfiguration";

    std::string StitchDataPrefab;
    std::string FoamDataPrefab;
    std::string GlueDataPrefab;
    std::string PaintDataPrefab;
    std::string WaterDataPrefab;
    std::string GlobalDataPrefab;
};

void from_json(const nlohmann::ordered_json& json, GameStatesDataConfiguration& configuration);

} // namespace Game::Settings
