/*
 * Holds the needle's template name and declares its JSON reader.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Game::Settings
{

// The needle template.
struct NeedleSkinConfiguration
{
    static constexpr const char* AssetName = "NeedleSkinConfiguration";

    std::string BasePrefab;
};

// Stays in the struct's namespace, where the JSON library's lookup finds it.
void from_json(const nlohmann::ordered_json& json, NeedleSkinConfiguration& configuration);

} // namespace Game::Settings
