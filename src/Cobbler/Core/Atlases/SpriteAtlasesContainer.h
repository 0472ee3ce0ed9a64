#pragma once

#include "Engine/UI/Sprite.h"
#include "Engine/UI/SpriteAtlas.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Core::Atlases
{

// The sprite atlases the HUD draws from, in lookup order (the settings asset
// "SpriteAtlasesContainer": {"atlases": ["name", ...]}, names from SpriteAtlasLibrary).
class SpriteAtlasesContainer
{
public:
    static constexpr const char* AssetName = "SpriteAtlasesContainer";

    std::vector<std::shared_ptr<const Engine::UI::SpriteAtlas>> atlases;

    // The sprite from the first atlas that has it, or a blank 100 x 100 placeholder (a new one
    // for every miss, centred pivot).
    std::shared_ptr<Engine::UI::Sprite> GetSprite(const std::string& name) const;
};

// Throws naming the atlas when a name is not in the library.
void from_json(const nlohmann::ordered_json& json, SpriteAtlasesContainer& container);

} // namespace Core::Atlases
