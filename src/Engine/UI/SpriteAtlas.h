#pragma once

#include "Engine/UI/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI
{

// A named set of sprites, usually sharing one texture.
class SpriteAtlas
{
public:
    explicit SpriteAtlas(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // A later sprite of the same name replaces the earlier one.
    void Add(std::shared_ptr<Sprite> sprite);
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }

private:
    std::string name_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

} // namespace Engine::UI
