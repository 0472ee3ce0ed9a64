#include "Content/Models/StandInModels.h"
#include "Engine/Paint/TexelSurface.h"

#include <gtest/gtest.h>

namespace
{
// A brush the size of the tools' must paint a small share of the upper wherever it touches: the
// meters count texels, so texels must spread evenly over the surface the player sees.
TEST(StandInModels, UpperTexelsSpreadOverTheSurface)
{
    const auto meshes = Content::Models::BalenciagaMeshes();
    const auto surface = Engine::Paint::TexelSurface::Bake(*meshes.upper, 128, 128, 0);
    const auto& positions = surface->Positions();
    ASSERT_GT(positions.size(), 10000u);
    float worst = 0.0f;
    for (std::size_t probe = 0; probe < positions.size(); probe += 97)
    {
        std::size_t near = 0;
        for (const Engine::Vector3& p : positions)
            near += glm::distance(p, positions[probe]) < 0.34f;
        worst = std::max(worst, static_cast<float>(near) / static_cast<float>(positions.size()));
    }
    EXPECT_LT(worst, 0.12f);
}
} // namespace
