/*
 * Turns the JSON text of a placement list into names and answers membership by a linear search
 * through them.
 */
#include "Cobbler/Ads/AdPlacements.h"

#include "Engine/IO/JsonReader.h"

#include <algorithm>
#include <stdexcept>

namespace Ads
{

bool AdPlacements::HasPlacement(const std::string& placement) const
{
    return std::find(value.begin(), value.end(), placement) != value.end();
}

AdPlacements AdPlacements::Parse(std::string_view json)
{
    const auto parsed = Engine::IO::JsonReader::Parse(json);
    if (!parsed.is_object())
        throw std::runtime_error("a placement list must be an object {\"value\": [names]}");
    AdPlacements placements;
    const auto names = parsed.find("value");
    // An explicit null counts as missing, so {"value": null} gives an empty list, not an error.
    if (names == parsed.end() || names->is_null())
        return placements;
    if (!names->is_array())
        throw std::runtime_error("the \"value\" of a placement list must be an array of names");
    for (const auto& name : *names)
    {
        // One bad name rejects the whole list; the names read before it are dropped with the local
        // result.
        if (!name.is_string())
            throw std::runtime_error("a placement name must be a string, got " + name.dump());
        placements.value.push_back(name.get<std::string>());
    }
    return placements;
}

} // namespace Ads
