/*
 * Fills an atlas with two built-in icons under new names and registers it; lookups in the library
 * can find it only after that.
 */
#include "Content/Ui/HudAtlas.h"

#include "Cobbler/Core/Atlases/SpriteAtlasLibrary.h"
#include "Engine/UI/BuiltinSprites.h"

namespace Content::Ui
{
namespace
{
std::shared_ptr<Engine::UI::Sprite> Renamed(const char* builtin, const char* name)
{
    const auto sprite = Engine::UI::BuiltinSprites::Get(builtin);
    // Builds a second sprite over the same texture and layout, leaving the built-in one under its
    // own name.
    return Engine::UI::Sprite::Create(sprite->Texture(), sprite->TextureRect(), sprite->Pivot(),
                                      sprite->Border(), name);
}
} // namespace

void HudAtlas::Register()
{
    auto atlas = std::make_shared<Engine::UI::SpriteAtlas>(Name);
    atlas->Add(Renamed("coin", "coins_icon"));
    atlas->Add(Renamed("key", "keys_icon"));
    Core::Atlases::SpriteAtlasLibrary::Register(Name, atlas);
}

} // namespace Content::Ui
