#pragma once

#include "Engine/Gl/GlContext.h"
#include "Engine/Host/App.h"
#include "Engine/Render/Texture2D.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// Pixel tests against PNG files under tests/Golden. Frames come from real GL rendering without a
// display (SDL's offscreen driver, Mesa's software rasteriser), which gives the same bytes on
// every machine of the project. To accept a new or changed image, look at the actual one the
// failure names and copy it over the golden, or run the test with COBBLER_UPDATE_GOLDENS=1.
namespace Golden
{

// True when an offscreen GL context can be made in this process; the reason when not.
bool OffscreenGlAvailable(std::string& reason);

// A fresh offscreen context of the given size, made current; null when none can be made.
std::unique_ptr<Engine::Gl::GlContext> MakeOffscreenContext(int width, int height);

// Runs the app like `cobbler --offscreen --frames N --width W --height H` (fixed 1/60 s steps)
// with a temporary data folder, and returns the last frame; null when the run failed.
std::unique_ptr<Engine::Texture2D> RenderApp(const Engine::Host::App& app, int width, int height, int frames);

// Compares with tests/Golden/<name>.png pixel for pixel. On a missing golden or a difference it
// writes the actual image (and a difference mask) under <build>/golden-actual/ and fails
// saying where they are.
::testing::AssertionResult MatchesGolden(const std::string& name, const Engine::Texture2D& actual);

// Fixture of tests that draw with GL: skips, with the reason, only when no offscreen context
// can be made at all.
class OffscreenGlTest : public ::testing::Test
{
protected:
    void SetUp() override;
};

} // namespace Golden
