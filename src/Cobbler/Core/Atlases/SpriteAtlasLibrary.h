#pragma once

#include "Engine/UI/SpriteAtlas.h"

#include <memory>
#include <string>

namespace Core::Atlases
{

// Atlases by name, for settings assets that list atlases. "Builtin" (the engine's code-drawn
// sprites) is always there; content registers its own.
class SpriteAtlasLibrary
{
public:
    static void Register(const std::string& name, std::shared_ptr<const Engine::UI::SpriteAtlas> atlas);
    // Null when unknown.
    static std::shared_ptr<const Engine::UI::SpriteAtlas> Find(const std::string& name);
};

} // namespace Core::Atlases
