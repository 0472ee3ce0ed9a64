/*
 * Turns an operating-system description into an optional API level and a weak flag, both held in
 * one function-local static. Calls that read or change that state go through Current(), which
 * first fills it from the engine; Apply then runs the parse, the check and the log line in that
 * order. The flag is derived from the level but stored beside it, so a change to one does not
 * reach the other without Check.
 */
#include "QuorvelCommon/Utils/IsDeviceWeakChecker.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SystemInfo.h"

#include <charconv>

IsDeviceWeakChecker::State& IsDeviceWeakChecker::Storage()
{
    static State state;
    return state;
}

IsDeviceWeakChecker::State& IsDeviceWeakChecker::Current()
{
    // The initialiser of a local static runs once. It has to use Storage(), because calling
    // Current() from here would re-enter the initialisation, which is undefined.
    static const bool read = []
    {
        Apply(Storage(), Engine::SystemInfo::OperatingSystem());
        return true;
    }();
    (void)read;
    return Storage();
}

void IsDeviceWeakChecker::Check(State& state)
{
    state.isDeviceWeak = state.androidAPILevel.has_value() && *state.androidAPILevel < FirstStrongApiLevel;
}

void IsDeviceWeakChecker::Apply(State& state, std::string_view operatingSystem)
{
    state.androidAPILevel = ParseAndroidApiLevel(operatingSystem);
    Check(state);
    if (state.androidAPILevel)
        Engine::Log::Info("Android API level - " + std::to_string(*state.androidAPILevel));
    else
        Engine::Log::Info("Android API level - none in \"" + std::string(operatingSystem) +
                          "\"; the device is not weak");
}

bool IsDeviceWeakChecker::IsDeviceWeak()
{
    return Current().isDeviceWeak;
}

std::optional<int> IsDeviceWeakChecker::AndroidAPILevel()
{
    return Current().androidAPILevel;
}

void IsDeviceWeakChecker::SetAndroidAPILevel(std::optional<int> level)
{
    // Leaves isDeviceWeak as it was; CheckAndroidDevice() must follow for the flag to match the
    // new level.
    Current().androidAPILevel = level;
}

void IsDeviceWeakChecker::CheckAndroidDevice()
{
    Check(Current());
}

void IsDeviceWeakChecker::ReadOperatingSystem(std::string_view operatingSystem)
{
    Apply(Current(), operatingSystem);
}

std::optional<int> IsDeviceWeakChecker::ParseAndroidApiLevel(std::string_view operatingSystem)
{
    // Other systems' descriptions may hold a "-" too (kernel versions), followed by digits that are
    // no API level.
    if (!operatingSystem.starts_with("Android"))
        return std::nullopt;
    const auto dash = operatingSystem.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    // From "Android OS 9 / API-28 (...)" this takes "28 ", which is trimmed to "28". substr
    // shortens the piece when fewer than three characters follow the dash.
    std::string_view digits = operatingSystem.substr(dash + 1, 3);
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
    int level = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The whole piece must be a number: "28(" stops the parse before its end and gives no level.
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return std::nullopt;
    return level;
}
