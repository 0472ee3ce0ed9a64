/*
 * Checks how the installed version is compared with the minimal one from the remote config. One
 * service serves all cases while both versions change under it, so it has to read them afresh on
 * each call.
 */
#include "Cobbler/AppVersionComparer/AppVersionComparerService.h"
#include "Cobbler/RemoteConfig/GameRemoteConfig.h"
#include "Engine/Core/Application.h"

#include <gtest/gtest.h>

namespace
{
struct VersionCase
{
    const char* installed;
    const char* minimal;
    bool update;
};

TEST(AppVersionComparerService, ComparesDottedVersionsPartByPart)
{
    // The version is process-wide state, so it is kept here and put back at the end.
    const std::string previous = Engine::Application::Version();
    const VersionCase cases[] = {
        {"1.2", "1.10", true},   // 10 > 2, not text order
        {"1.2.0", "1.2", false}, // a present part beats a missing one
        {"1.2", "1.2.0", true},    {"0.1.0", "0.1.0", false},
        {"2.0", "1.9.9.9", false}, {"1.0.0.1", "1.0.0.2", true},
    };
    RemoteConfig::GameRemoteConfig config;
    AppVersionComparer::AppVersionComparerService service(config);
    for (const VersionCase& c : cases)
    {
        Engine::Application::SetVersion(c.installed);
        config.minimalAppVersion = c.minimal;
        EXPECT_EQ(service.IsUpdateApp(), c.update) << c.installed << " vs " << c.minimal;
    }
    for (const char* bad : {"1", "1.2.3.4.5", "1.x", "1..2", "", "v1.2", "1.2 "})
    {
        config.minimalAppVersion = bad;
        EXPECT_THROW((void)service.IsUpdateApp(), std::invalid_argument) << bad;
    }
    Engine::Application::SetVersion(previous);
}
} // namespace
