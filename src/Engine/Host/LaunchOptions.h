#pragma once

#include <optional>
#include <string>

namespace Engine::Host
{

// What the command line asked for.
struct LaunchOptions
{
    bool headless = false;
    bool offscreen = false;
    float dt = 1.0f / 60.0f;   // fixed step of headless and offscreen runs
    std::optional<int> frames; // stop after this many frames
    std::optional<std::string> dataDir;
    std::optional<unsigned> seed;
    std::optional<std::string> demo;
    bool autoplay = false;         // a bot plays through the touch input
    std::optional<int> shoes;      // the bot stops after this many finished shoes
    bool autoplayVictory = false;  // the bot claims the victory reward after each shoe
    std::string safeArea = "none"; // a simulated notch: "none" or "iphonex"
    bool fps = false;              // the frame-rate read-out shown from the start
    std::optional<std::string> screenshotPath;
    int screenshotEvery = 0;
    std::string screenshotDir = "screenshots";
    std::string frameTimesPath; // empty: not recorded; else one line per frame: index, milliseconds
    int width = 540;            // window size, portrait
    int height = 960;
    // Stand-ins of the outside services.
    std::optional<std::string> remoteConfigFile;
    std::optional<double> adFillRate;
    std::optional<double> adLatency;
    std::optional<int> adFailCode;
    std::optional<std::string> adTestPlacement;
};

} // namespace Engine::Host
