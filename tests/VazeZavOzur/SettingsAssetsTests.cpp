/*
 * Reads settings types from JSON, first from the assets found under their own names and then from
 * short inline text. Together the tests pin the default values and the handling of incomplete or
 * unknown input.
 */
#include "Engine/Core/Resources.h"
#include "VazeZavOzur/Models/Eyes/EyesMovementSettings.h"
#include "VazeZavOzur/Textures/Renderer/TextureRendererProps.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

using VazeZavOzur::Models::Eyes::EyesMovementSettings;
using VazeZavOzur::Textures::Renderer::TextureRendererProps;

TEST(SettingsAssetsTests, ShippedAssetsLoadUnderTheirNames)
{
    const auto eyes =
        Engine::Resources::LoadSettings(EyesMovementSettings::AssetName).get<EyesMovementSettings>();
    EXPECT_EQ(eyes.StartDuration(), 0.5f);
    EXPECT_EQ(eyes.MovementDuration(), 0.3f);
    // Both curves are expected to be linear, so they return their input.
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f})
    {
        EXPECT_FLOAT_EQ(eyes.EvaluateStart(t), t);
        EXPECT_FLOAT_EQ(eyes.EvaluateMovement(t), t);
    }
    const auto props =
        Engine::Resources::LoadSettings(TextureRendererProps::AssetName).get<TextureRendererProps>();
    // White at half alpha over black: 1 * 0.5 + 0 * 0.5.
    const Engine::Color half = props.BlitTexture({0, 0, 0, 1}, {1, 1, 1, 1}, {1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(half.r, 0.5f);
}

TEST(SettingsAssetsTests, MissingMembersKeepDefaultsAndUnknownProgramsAreRefused)
{
    const auto eyes = nlohmann::ordered_json::parse(R"({"movementDuration": 2})").get<EyesMovementSettings>();
    EXPECT_EQ(eyes.MovementDuration(), 2.0f);
    EXPECT_EQ(eyes.StartDuration(), 0.5f);
    EXPECT_FLOAT_EQ(eyes.EvaluateStart(0.5f), 0.5f);
    // An unknown program name fails while the JSON is converted, not later when something is
    // drawn.
    EXPECT_THROW(nlohmann::ordered_json::parse(R"({"BlitTexture": "Multiply"})").get<TextureRendererProps>(),
                 std::runtime_error);
}

} // namespace
