#pragma once

#include "Cobbler/RemoteConfig/GameRemoteConfig.h"
#include "Engine/Di/Ctor.h"

#include <string>

namespace AppVersionComparer
{

// Whether the installed version is older than the remote minimum.
class AppVersionComparerService
{
public:
    using Dependencies = Engine::Di::Ctor<RemoteConfig::GameRemoteConfig&>;
    explicit AppVersionComparerService(RemoteConfig::GameRemoteConfig& gameRemoteConfig)
        : gameRemoteConfig_(gameRemoteConfig)
    {
    }

    // Both versions are dotted numbers of two to four parts, compared part by part from the left;
    // a missing part is lower than any present one (1.2 < 1.2.0). Throws std::invalid_argument
    // naming a text that is no such version.
    bool IsUpdateApp() const;

private:
    RemoteConfig::GameRemoteConfig& gameRemoteConfig_;
};

} // namespace AppVersionComparer
