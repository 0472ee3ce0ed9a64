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

} // namespace
