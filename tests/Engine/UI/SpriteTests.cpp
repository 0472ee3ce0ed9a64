/*
 * Reads the built-in sprites' pixels back from their atlas texture and judges the shapes by alpha
 * alone, then checks how an atlas stores and looks up sprites. The last test builds its own atlas
 * over a blank texture, since names, sizes and rectangles matter there and pixels do not. Pixel
 * rows count upwards, so up is +y.
 */
#include "Engine/UI/BuiltinSprites.h"
#include "Engine/UI/SpriteAtlas.h"

#include <gtest/gtest.h>
#include <set>

using namespace Engine;
using namespace Engine::UI;

TEST(BuiltinSprites, EverySpriteIsDrawnWithSmoothEdges)
{
    const SpriteAtlas& atlas = BuiltinSprites::Atlas();
    for (const char* name :
         {"circle", "ring", "rounded", "rounded_outline", "coin", "key", "star", "star_outline", "arrow_left",
          "arrow_right", "arrow_up", "arrow_down", "check", "cross", "gear"})
    {
        const auto sprite = atlas.GetSprite(name);
        // A missing sprite ends the whole test here, because the lines below dereference it.
        ASSERT_NE(sprite, nullptr) << name;
        const Texture2D& texture = *sprite->Texture();
        // The rectangle is in pixels of the shared atlas texture, so the loops start at its corner
        // and stop before x + width, where another sprite may begin.
        const Rect r = sprite->TextureRect();
        int solid = 0, clear = 0, edge = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            {
                const std::uint8_t a = texture.GetPixel(x, y).a;
                (a == 255 ? solid : a == 0 ? clear : edge)++;
            }
        EXPECT_GT(solid, 0) << name;
        EXPECT_GT(edge, 0) << name << " has anti-aliased edges";
        // "rounded" alone may lack a fully clear pixel. The std::string matters: comparing the
        // bare pointers would compare addresses.
        if (std::string(name) != "rounded")
        {
            EXPECT_GT(clear, 0) << name;
        }
    }
    // The shadow is soft all over: half dark in the middle, fading out to its edges.
    const auto shadow = atlas.GetSprite("soft_shadow");
    const Vector2 centre = shadow->TextureRect().Center();
    EXPECT_NEAR(shadow->Texture()->GetPixel(static_cast<int>(centre.x), static_cast<int>(centre.y)).a, 128,
                1);
    EXPECT_EQ(
        shadow->Texture()->GetPixel(static_cast<int>(shadow->TextureRect().x), static_cast<int>(centre.y)).a,
        0);

    // The corners of the sliced shapes are kept by their borders.
    EXPECT_TRUE(atlas.GetSprite("rounded")->HasBorder());
    EXPECT_EQ(atlas.GetSprite("arrow_up")->Size(), atlas.GetSprite("arrow_right")->Size());
    // Get throws for an unknown name, whereas GetSprite on an atlas returns null.
    EXPECT_THROW(BuiltinSprites::Get("nope"), std::invalid_argument);
}

TEST(BuiltinSprites, ArrowsPointTheirWay)
{
    // The tip of each arrow is its opaque pixel farthest in its direction.
    struct Case
    {
        const char* name;
        Vector2 direction;
    };
    for (const Case& c : {Case{"arrow_right", {1, 0}}, Case{"arrow_left", {-1, 0}}, Case{"arrow_up", {0, 1}},
                          Case{"arrow_down", {0, -1}}})
    {
        const auto sprite = BuiltinSprites::Get(c.name);
        const Rect r = sprite->TextureRect();
        float best = -1e9f;
        Vector2 tip{0.0f};
        for (int y = 0; y < static_cast<int>(r.height); ++y)
            for (int x = 0; x < static_cast<int>(r.width); ++x)
                if (sprite->Texture()->GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y).a > 128)
                {
                    // Measured from the centre of the rectangle, so the dot product is the reach
                    // towards the direction: in a 32 pixel wide sprite, x = 28 gives 12, past the
                    // 8 asked for below.
                    const Vector2 p = Vector2(static_cast<float>(x), static_cast<float>(y)) -
                                      Vector2(r.width, r.height) * 0.5f;
                    if (glm::dot(p, c.direction) > best)
                        best = glm::dot(p, c.direction), tip = p;
                }
        EXPECT_GT(best, r.width * 0.25f) << c.name;
        // Swapping x and y gives the axis across the arrow: for {1, 0} the product is tip.y, the
        // distance off centre.
        EXPECT_LT(std::abs(glm::dot(tip, Vector2(c.direction.y, c.direction.x))), 4.0f)
            << c.name << " tip centred";
    }
}

TEST(SpriteAtlas, FindsSpritesByNameAndRejectsBadRectangles)
{
    auto texture = std::make_shared<Texture2D>(64, 32);
    SpriteAtlas atlas("Icons");
    atlas.Add(Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, Vector4(0.0f), "a"));
    atlas.Add(Sprite::Create(texture, {32, 0, 32, 32}, {0.5f, 0.5f}, Vector4(0.0f), "b"));
    atlas.Add(Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, Vector4(0.0f), "a"));
    EXPECT_EQ(atlas.SpriteCount(), 2) << "a later sprite of one name replaces the earlier";
    EXPECT_EQ(atlas.GetSprite("a")->Size(), Vector2(16, 16));
    EXPECT_EQ(atlas.GetSprite("missing"), nullptr);
    // 32 / 64 = 0.5 for x and width, 32 / 32 = 1 for the height.
    EXPECT_EQ(atlas.GetSprite("b")->UvRect(), (Rect{0.5f, 0, 0.5f, 1}));

    // 40 + 32 = 72 runs past the width of 64.
    EXPECT_THROW(Sprite::Create(texture, {40, 0, 32, 32}), std::invalid_argument) << "outside the texture";
    // 20 + 20 = 40 is more than the 32 pixels of the side.
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, Vector4(20, 0, 20, 0)),
                 std::invalid_argument)
        << "borders overlap";
    EXPECT_THROW(Sprite::Create(nullptr, {0, 0, 1, 1}), std::invalid_argument);
}
