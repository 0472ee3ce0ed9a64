#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Core::Messaging
{

// The support mail's subject (the game's name) and address.
struct SupportSettings
{
    static constexpr const char* AssetName = "SupportSettings";

    std::string NameOfTheGame;
    std::string SupportEmail;
};

void from_json(const nlohmann::ordered_json& json, SupportSettings& settings);

} // namespace Core::Messaging
