/*
 * Fills the movement tuning from JSON, where at() throws for a missing member instead of keeping
 * the default. Fields are written as they are read, so a failure part-way leaves the earlier ones
 * changed.
 */
#include "QuorvelCommon/PlayerMovement/MovementSettings.h"

#include <stdexcept>

namespace QuorvelCommon::PlayerMovement
{

void from_json(const nlohmann::ordered_json& json, MovementSettings& settings)
{
    const auto& force = json.at("constantForce");
    settings.constantForce = {force.at(0).get<float>(), force.at(1).get<float>(), force.at(2).get<float>()};
    json.at("inputSensitivity").get_to(settings.inputSensitivity);
    json.at("maxSpeed").get_to(settings.maxSpeed);
    // EightMovementModel divides by this value; the negated test refuses NaN as well as zero.
    if (!(settings.maxSpeed > 0.0f))
        throw std::invalid_argument("MovementSettings: maxSpeed must be above 0");
    json.at("drag").get_to(settings.drag);
    json.at("rotationSpeed").get_to(settings.rotationSpeed);
    // Emptied first, or the new keys would join those already held.
    settings.speedDamping = {};
    for (const auto& key : json.at("speedDamping"))
        settings.speedDamping.AddKey(key.at(0).get<float>(), key.at(1).get<float>());
    if (settings.speedDamping.Empty())
        throw std::invalid_argument("MovementSettings: speedDamping needs at least one key");
}

} // namespace QuorvelCommon::PlayerMovement
