#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QuorvelCommon::Common::Geolocation
{

// The lookup service's answer as far as it matters: the members "country" and "countryCode"
// (exact case); every other member is ignored.
struct GeoDataInternal
{
    std::optional<std::string> country;
    std::optional<std::string> countryCode;

    // Throws std::runtime_error when the body is not a JSON object or either member is there but
    // not a string.
    static GeoDataInternal Parse(std::string_view body);
};

} // namespace QuorvelCommon::Common::Geolocation
