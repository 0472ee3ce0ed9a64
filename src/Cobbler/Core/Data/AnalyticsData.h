#pragma once

#include "QuorvelCommon/SaveSystem/SaveableBase.h"

#include <cstdint>
#include <functional>

namespace Core::Data
{

// When the game was first started on this installation, and whether the install event went out.
class AnalyticsData : public QuorvelCommon::SaveSystem::SaveableBase
{
public:
    static constexpr QuorvelCommon::SaveSystem::RecordTypeName TypeName{"Core.Data.AnalyticsData", "Cobbler"};

    const QuorvelCommon::SaveSystem::RecordTypeName& RecordType() const override { return TypeName; }
    void InitDefaultData() override;

    std::int64_t InstallTime() const { return _installTime; }
    bool IsInstallTracked() const { return isInstallTracked; }
    // Runs the action, then marks the install as tracked.
    void TrackInstall(const std::function<void()>& action);

protected:
    void SerializeMembers(QuorvelCommon::SaveSystem::RecordArchive& archive) override;

private:
    std::int64_t _installTime = 0;
    bool isInstallTracked = false;
};

} // namespace Core::Data
