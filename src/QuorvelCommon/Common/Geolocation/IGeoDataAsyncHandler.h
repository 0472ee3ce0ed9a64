#pragma once

#include "Engine/Async/Task.h"
#include "QuorvelCommon/Common/Geolocation/GeoDataInternal.h"

#include <optional>

namespace QuorvelCommon::Common::Geolocation
{

class IGeoDataAsyncHandler
{
public:
    virtual ~IGeoDataAsyncHandler() = default;
    // The parsed answer, or nothing when the lookup failed.
    virtual Engine::Async::Task<std::optional<GeoDataInternal>> RequestGeoDataAsync() = 0;
};

} // namespace QuorvelCommon::Common::Geolocation
