/*
 * Sets, updates and serialises the saved record of the install time and of whether the install
 * event was tracked.
 */
#include "Cobbler/Core/Data/AnalyticsData.h"

#include "Cobbler/Analytics/DateTimeExtensions.h"

namespace Core::Data
{

void AnalyticsData::InitDefaultData()
{
    _installTime = Analytics::DateTimeExtensions::NowUnixWithMillis(std::chrono::system_clock::now());
    isInstallTracked = false;
}

void AnalyticsData::TrackInstall(const std::function<void()>& action)
{
    // Runs before the flag is set: if the action throws, the install stays untracked and can be
    // tried again.
    action();
    isInstallTracked = true;
}

void AnalyticsData::SerializeMembers(QuorvelCommon::SaveSystem::RecordArchive& archive)
{
    archive.Member("_installTime", _installTime);
    archive.Member("isInstallTracked", isInstallTracked);
    archive.WriteOnly("InstallTime", _installTime);
    archive.WriteOnly("IsInstallTracked", isInstallTracked);
}

} // namespace Core::Data
