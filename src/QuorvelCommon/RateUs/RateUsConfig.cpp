/*
 * Fills the config from JSON; at() throws on a missing key instead of keeping the default.
 */
#include "QuorvelCommon/RateUs/RateUsConfig.h"

namespace QuorvelCommon::RateUs
{

void from_json(const nlohmann::ordered_json& json, RateUsConfig& config)
{
    json.at("Value").get_to(config.Value);
    json.at("RateUrl").get_to(config.RateUrl);
}

} // namespace QuorvelCommon::RateUs
