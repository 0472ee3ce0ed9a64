/*
 * Checks how an Android API level is read from an operating system description, how it decides
 * whether the device is weak, and what is logged. Level and verdict are static, so they carry over
 * from call to call, and each test sets its own before looking.
 */
#include "QuorvelCommon/Utils/IsDeviceWeakChecker.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{

TEST(IsDeviceWeakChecker, ReadsTheApiLevelOfAndroidDescriptionsOnly)
{
    // The number after "API-" decides, not the version before it. A space before the digits is
    // accepted, a letter is not, and text without a level gives no value instead of zero.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Android OS 8.0.0 / API-26 (OPR6.170623.013/4283548)", 26},
        {"Android OS 9 / API-28 (PPR1.180610.011/G960FXXU2CRLI)", 28},
        {"Android OS 14 / API-34 (UP1A.231005.007)", 34},
        {"Android OS / API-100", 100},
        {"Android OS / API- 7", 7},
        {"Android OS / API-", std::nullopt},
        {"Android OS / API-x12", std::nullopt},
        {"Android OS 13", std::nullopt},
        {"iOS 17.2", std::nullopt},
        {"Linux 6.1.0-13-amd64 Debian GNU/Linux 12", std::nullopt},
        {"Windows 11  (10.0.22631) 64bit", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [description, level] : cases)
        EXPECT_EQ(IsDeviceWeakChecker::ParseAndroidApiLevel(description), level) << description;
}

TEST(IsDeviceWeakChecker, LevelsBelow27AreWeakAndUnknownLevelsAreNot)
{
    const std::pair<std::optional<int>, bool> cases[] = {
        {26, true}, {27, false}, {19, true}, {34, false}, {std::nullopt, false}};
    for (const auto& [level, weak] : cases)
    {
        IsDeviceWeakChecker::SetAndroidAPILevel(level);
        // Setting the level is a separate step from judging it, so the check must run before the
        // verdict is read.
        IsDeviceWeakChecker::CheckAndroidDevice();
        EXPECT_EQ(IsDeviceWeakChecker::IsDeviceWeak(), weak) << level.value_or(-1);
    }
}

TEST(IsDeviceWeakChecker, LogsTheLevelOrWhyThereIsNone)
{
    TestSupport::LogCapture log;
    IsDeviceWeakChecker::ReadOperatingSystem("Android OS 8.0.0 / API-26 (OPR6)");
    EXPECT_TRUE(IsDeviceWeakChecker::IsDeviceWeak());
    EXPECT_TRUE(log.Contains("Android API level - 26"));

    // Read after a weak Android device on purpose: both the old level and the old verdict must be
    // replaced.
    IsDeviceWeakChecker::ReadOperatingSystem("iOS 17.2");
    EXPECT_FALSE(IsDeviceWeakChecker::IsDeviceWeak());
    EXPECT_FALSE(IsDeviceWeakChecker::AndroidAPILevel().has_value());
    EXPECT_TRUE(log.Contains("Android API level - none in \"iOS 17.2\"; the device is not weak"));
}

} // namespace
