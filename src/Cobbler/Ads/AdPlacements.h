#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ads
{

// A remote placement list: {"value": [names]}.
struct AdPlacements
{
    std::vector<std::string> value;

    // Exact, case-sensitive.
    bool HasPlacement(const std::string& placement) const;

    // A missing "value" is an empty list. Throws std::runtime_error naming what is wrong when the
    // text is not such an object or a name is not a string.
    static AdPlacements Parse(std::string_view json);
};

} // namespace Ads
