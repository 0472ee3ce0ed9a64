/*
 * Keeps sprites in the order they were added, with unique names, and finds them by linear search.
 */
#include "Engine/UI/SpriteAtlas.h"

#include <stdexcept>

namespace Engine::UI
{

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite)
{
    if (!sprite)
        throw std::invalid_argument("SpriteAtlas '" + name_ + "': cannot add a null sprite");
    for (auto& existing : sprites_)
        if (existing->Name() == sprite->Name())
        {
            // Replaced in its slot, so the order and count stay; other owners of the old sprite
            // keep it.
            existing = std::move(sprite);
            return;
        }
    sprites_.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const
{
    for (const auto& sprite : sprites_)
        if (sprite->Name() == name)
            return sprite;
    return nullptr;
}

} // namespace Engine::UI
