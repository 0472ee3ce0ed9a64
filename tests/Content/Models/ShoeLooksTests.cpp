#include "Content/Models/ShoeLooks.h"

#include <gtest/gtest.h>

namespace
{
using namespace Content::Models;

// The coverage meters count a texel as painted when its red is at least one half and as dirt
// when its alpha is; every look must start on the right side of that line.
TEST(ShoeLooks, UnpaintedLooksReadUnpaintedAndPaintAndFoamReadPainted)
{
    constexpr std::uint8_t Half = 128;
    for (const ShoeLook look : {ShoeLook::Worn, ShoeLook::Clean})
    {
        const auto texture = ShoeLooks::UpperTexture(128, look);
        for (const auto& p : texture->Pixels())
            ASSERT_LT(p.r, Half) << static_cast<int>(look);
    }
    const auto painted = ShoeLooks::UpperTexture(128, ShoeLook::Painted, ShoeLooks::DefaultPaint);
    for (const auto& p : painted->Pixels())
        ASSERT_GE(p.r, Half);
    EXPECT_GE(ShoeLooks::FoamColor.r, 0.5f);

    Engine::Texture2D wash(128, 128, {0, 0, 0, 0});
    ShoeLooks::FillWashLayer(wash);
    for (const auto& p : wash.Pixels())
        ASSERT_GE(p.a, Half);
    EXPECT_TRUE(ShoeLooks::WashLayer(64)->transparent);
}

// Prefetched fills run on workers; a texture made afterwards must hold the very texels a fill on
// the spot gives, for each look and paint, and a look asked for with another paint must not be
// served the prefetched one.
TEST(ShoeLooks, PrefetchedTexturesHoldTheTexelsOfAFillOnTheSpot)
{
    constexpr int Size = 48; // a size no other test asks for, so the prefetch fills it
    const Engine::Color paint{0.9f, 0.6f, 0.2f, 1.0f};
    ShoeLooks::Prefetch(Size, {ShoeLook::Worn, ShoeLook::Painted}, paint);
    const auto expected = [&](ShoeLook look, Engine::Color with)
    {
        Engine::Texture2D texture(Size, Size);
        ShoeLooks::FillUpper(texture, look, with);
        return texture.Pixels();
    };
    EXPECT_EQ(ShoeLooks::UpperTexture(Size, ShoeLook::Worn)->Pixels(), expected(ShoeLook::Worn, paint));
    EXPECT_EQ(ShoeLooks::UpperTexture(Size, ShoeLook::Painted, paint)->Pixels(),
              expected(ShoeLook::Painted, paint));
    EXPECT_EQ(ShoeLooks::UpperTexture(Size, ShoeLook::Painted, ShoeLooks::DefaultPaint)->Pixels(),
              expected(ShoeLook::Painted, ShoeLooks::DefaultPaint));

    Engine::Texture2D wash(Size, Size);
    ShoeLooks::FillWashLayer(wash);
    EXPECT_EQ(ShoeLooks::WashLayer(Size)->mainTexture->Pixels(), wash.Pixels());
}

} // namespace
