/*
 * Looks sprites up across an ordered list of atlases, which is filled from JSON by resolving each
 * name in SpriteAtlasLibrary.
 */
#include "Cobbler/Core/Atlases/SpriteAtlasesContainer.h"

#include "Cobbler/Core/Atlases/SpriteAtlasLibrary.h"

#include <stdexcept>

namespace Core::Atlases
{
namespace
{
constexpr int PlaceholderSize = 100;
}

std::shared_ptr<Engine::UI::Sprite> SpriteAtlasesContainer::GetSprite(const std::string& name) const
{
    // Order decides between duplicates: if two atlases have the same sprite name, the one listed
    // first wins.
    for (const auto& atlas : atlases)
        if (auto sprite = atlas->GetSprite(name))
            return sprite;
    auto blank = std::make_shared<Engine::Texture2D>(PlaceholderSize, PlaceholderSize);
    return Engine::UI::Sprite::Create(std::move(blank), {0, 0, PlaceholderSize, PlaceholderSize},
                                      {0.5f, 0.5f});
}

void from_json(const nlohmann::ordered_json& json, SpriteAtlasesContainer& container)
{
    // Reading replaces the earlier list instead of adding to it.
    container.atlases.clear();
    for (const auto& name : json.at("atlases"))
    {
        // Names are resolved now, not at drawing time, so atlases must be registered before these
        // settings are read.
        auto atlas = SpriteAtlasLibrary::Find(name.get<std::string>());
        if (!atlas)
            throw std::runtime_error("SpriteAtlasesContainer names the atlas '" + name.get<std::string>() +
                                     "', which is not registered");
        container.atlases.push_back(std::move(atlas));
    }
}

} // namespace Core::Atlases
