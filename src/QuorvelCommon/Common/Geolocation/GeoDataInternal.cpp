/*
 * Turns the lookup service's JSON text into two optional strings, throwing for an answer of the
 * wrong shape so that the caller can treat it as a failed lookup.
 */
#include "QuorvelCommon/Common/Geolocation/GeoDataInternal.h"

#include "Engine/IO/JsonReader.h"

#include <stdexcept>

namespace QuorvelCommon::Common::Geolocation
{
namespace
{
// A missing member and an explicit null both give nullopt; an empty string is kept as a value.
std::optional<std::string> Member(const nlohmann::ordered_json& object, const char* name)
{
    const auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw std::runtime_error(std::string("\"") + name + "\" is not a string");
    return found->get<std::string>();
}
} // namespace

GeoDataInternal GeoDataInternal::Parse(std::string_view body)
{
    const auto json = Engine::IO::JsonReader::Parse(body);
    if (!json.is_object())
        throw std::runtime_error("the answer is not a JSON object");
    return {Member(json, "country"), Member(json, "countryCode")};
}

} // namespace QuorvelCommon::Common::Geolocation
