#pragma once

#include "Engine/UI/SpriteAtlas.h"

#include <memory>
#include <string>

namespace Engine::UI
{

// The sprites the engine draws in code, in one atlas texture: white shapes meant to be tinted
// ("circle", "ring", "rounded" and "rounded_outline" (sliced), "soft_shadow" (sliced),
// "arrow_left", "arrow_right", "arrow_up", "arrow_down", "check", "cross", "gear",
// "star_outline") and coloured icons ("coin", "key", "star").
class BuiltinSprites
{
public:
    // Built on first use and shared afterwards.
    static const SpriteAtlas& Atlas();
    // Throws naming the sprite when it is not built in.
    static std::shared_ptr<Sprite> Get(const std::string& name);
};

} // namespace Engine::UI
