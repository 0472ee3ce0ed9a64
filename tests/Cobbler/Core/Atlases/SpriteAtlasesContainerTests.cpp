/*
 * Checks sprite lookup by name over an ordered list of atlases, and the filling of that list from
 * JSON. The lookup tests tell sprites apart by their size alone, so each atlas is given its own.
 */
#include "Cobbler/Core/Atlases/SpriteAtlasLibrary.h"
#include "Cobbler/Core/Atlases/SpriteAtlasesContainer.h"

#include <gtest/gtest.h>
#include <stdexcept>

using Core::Atlases::SpriteAtlasesContainer;

namespace
{
// The sprite covers its whole square texture, so its Size() equals `size` and shows which atlas it
// came from.
std::shared_ptr<Engine::UI::SpriteAtlas> AtlasWith(const std::string& atlasName,
                                                   const std::string& spriteName, int size)
{
    auto atlas = std::make_shared<Engine::UI::SpriteAtlas>(atlasName);
    auto texture = std::make_shared<Engine::Texture2D>(size, size);
    atlas->Add(Engine::UI::Sprite::Create(texture, {0, 0, static_cast<float>(size), static_cast<float>(size)},
                                          {0.5f, 0.5f}, Engine::Vector4(0.0f), spriteName));
    return atlas;
}
} // namespace

TEST(SpriteAtlasesContainer, FirstAtlasWinsAndAMissGivesAFreshBlankPlaceholder)
{
    SpriteAtlasesContainer container;
    container.atlases = {AtlasWith("first", "coin", 8), AtlasWith("second", "coin", 16)};
    EXPECT_EQ(container.GetSprite("coin")->Size(), Engine::Vector2(8, 8));

    auto a = container.GetSprite("nothing");
    auto b = container.GetSprite("nothing");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->TextureRect(), (Engine::Rect{0, 0, 100, 100}));
    EXPECT_EQ(a->Pivot(), Engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(a->Texture()->Width(), 100);
    // Compares the texture pointers: each miss makes its own texture, even for the same name.
    EXPECT_NE(a->Texture(), b->Texture()); // nothing is cached
}

TEST(SpriteAtlasesContainer, ReadsAtlasNamesFromItsSettingsAsset)
{
    // Has to come before the parse, because from_json looks the names up in the library and throws
    // on one it doesn't find.
    Core::Atlases::SpriteAtlasLibrary::Register("Icons", AtlasWith("Icons", "gem", 4));
    SpriteAtlasesContainer container;
    from_json(nlohmann::ordered_json::parse(R"({"atlases": ["Icons", "Builtin"]})"), container);
    ASSERT_EQ(container.atlases.size(), 2u);
    EXPECT_EQ(container.GetSprite("gem")->Size(), Engine::Vector2(4, 4));
    // The placeholder is 100 pixels wide, so another width shows that a real sprite was found.
    EXPECT_NE(container.GetSprite("coin")->Texture()->Width(), 100); // from the built-in atlas
    EXPECT_THROW(from_json(nlohmann::ordered_json::parse(R"({"atlases": ["Nope"]})"), container),
                 std::runtime_error);
}
