/*
 * Keeps one process-wide table of sprite atlases by name, shared by Register and Find.
 */
#include "Cobbler/Core/Atlases/SpriteAtlasLibrary.h"

#include "Engine/UI/BuiltinSprites.h"

#include <map>

namespace Core::Atlases
{
namespace
{
std::map<std::string, std::shared_ptr<const Engine::UI::SpriteAtlas>>& Atlases()
{
    // Built on first use, so registration also works from another file's static initialisation,
    // and the built-in entry is there before the first lookup.
    static std::map<std::string, std::shared_ptr<const Engine::UI::SpriteAtlas>> atlases = []
    {
        std::map<std::string, std::shared_ptr<const Engine::UI::SpriteAtlas>> initial;
        // The built-in atlas lives for the whole run; the pointer does not own it.
        initial["Builtin"] = std::shared_ptr<const Engine::UI::SpriteAtlas>(
            &Engine::UI::BuiltinSprites::Atlas(), [](const Engine::UI::SpriteAtlas*) {});
        return initial;
    }();
    return atlases;
}
} // namespace

void SpriteAtlasLibrary::Register(const std::string& name,
                                  std::shared_ptr<const Engine::UI::SpriteAtlas> atlas)
{
    // A name already present is replaced; holders of the earlier atlas keep it through their
    // shared pointer.
    Atlases()[name] = std::move(atlas);
}

std::shared_ptr<const Engine::UI::SpriteAtlas> SpriteAtlasLibrary::Find(const std::string& name)
{
    auto it = Atlases().find(name);
    // The returned pointer shares ownership, so it stays valid if the name is registered again.
    return it == Atlases().end() ? nullptr : it->second;
}

} // namespace Core::Atlases
