#pragma once

#include <optional>
#include <string>
#include <string_view>

// Classifies the device by its Android API level: below 27 is weak (the frame-rate cap reads this).
// Worked out once, on first use, from the engine's operating-system description. A description
// without an API level (desktop, iOS) gives no level, and such a device is not weak.
class IsDeviceWeakChecker
{
public:
    static constexpr int FirstStrongApiLevel = 27;

    static bool IsDeviceWeak();
    static std::optional<int> AndroidAPILevel();
    static void SetAndroidAPILevel(std::optional<int> level);

    // Recomputes IsDeviceWeak from the current API level.
    static void CheckAndroidDevice();

    // Reads the level from an operating-system description, checks it and logs the result; first
    // use runs this on the engine's description.
    static void ReadOperatingSystem(std::string_view operatingSystem);

    // An Android description carries the level in the three characters after its first "-"
    // ("Android OS 9 / API-28 (...)"); blanks around the number are allowed.
    static std::optional<int> ParseAndroidApiLevel(std::string_view operatingSystem);

private:
    struct State
    {
        std::optional<int> androidAPILevel;
        bool isDeviceWeak = false;
    };
    static State& Storage();
    static State& Current(); // reads the engine's description on first use
    static void Check(State& state);
    static void Apply(State& state, std::string_view operatingSystem);
};
