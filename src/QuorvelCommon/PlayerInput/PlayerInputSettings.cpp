/*
 * Fills the input tuning from JSON, checking each number before storing it, so a refused value
 * leaves its field as it was.
 */
#include "QuorvelCommon/PlayerInput/PlayerInputSettings.h"

#include <stdexcept>
#include <string>

namespace QuorvelCommon::PlayerInput
{

namespace
{
void ReadNonNegative(const nlohmann::ordered_json& json, const char* name, float& value)
{
    if (!json.contains(name))
        return;
    const float read = json.at(name).get<float>();
    // Written as a negated comparison so that NaN is refused too; a plain `read < 0` would let it
    // through.
    if (!(read >= 0.0f))
        throw std::invalid_argument(std::string("PlayerInputSettings: ") + name + " must not be negative");
    value = read;
}
} // namespace

void from_json(const nlohmann::ordered_json& json, PlayerInputSettings& settings)
{
    ReadNonNegative(json, "moveThreshold", settings.moveThreshold);
    ReadNonNegative(json, "holdDelay", settings.holdDelay);
}

} // namespace QuorvelCommon::PlayerInput
