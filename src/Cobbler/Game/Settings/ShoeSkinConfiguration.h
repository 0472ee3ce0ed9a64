#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Game::Settings
{

// Templates of the shoe models. CurrentShoe is what ShoeFactory makes next; the level loop
// writes it before each spawn and the written value is not stored.
struct ShoeSkinConfiguration
{
    static constexpr const char* AssetName = "ShoeSkinConfiguration";

    std::string BalenciagoPrefab;
    std::string NikeAirPrefab;
    std::string AirJordan;
    std::string CurrentShoe;
};

void from_json(const nlohmann::ordered_json& json, ShoeSkinConfiguration& configuration);

} // namespace Game::Settings
