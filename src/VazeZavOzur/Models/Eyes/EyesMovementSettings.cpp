/*
 * Fills the settings from JSON over the values they already hold, so a partial asset changes just
 * the members it names.
 */
#include "VazeZavOzur/Models/Eyes/EyesMovementSettings.h"

namespace VazeZavOzur::Models::Eyes
{

namespace
{
void ReadCurve(const nlohmann::ordered_json& json, const char* member,
               Extensions::Math::AnimationCurve& curve)
{
    // A missing member keeps the curve, while a present one replaces all its keys; an empty list
    // leaves a curve without keys.
    if (!json.contains(member))
        return;
    std::vector<Extensions::Math::AnimationCurve::Key> keys;
    // A key field left out reads as 0, so {"time": 1} becomes a key at time 1 with value 0 and
    // flat tangents.
    for (const auto& key : json.at(member))
        keys.push_back({key.value("time", 0.0f), key.value("value", 0.0f), key.value("inTangent", 0.0f),
                        key.value("outTangent", 0.0f)});
    curve = Extensions::Math::AnimationCurve(std::move(keys));
}
} // namespace

void from_json(const nlohmann::ordered_json& json, EyesMovementSettings& settings)
{
    settings.startDuration = json.value("startDuration", settings.startDuration);
    settings.movementDuration = json.value("movementDuration", settings.movementDuration);
    ReadCurve(json, "startCurve", settings.startCurve);
    ReadCurve(json, "movementCurve", settings.movementCurve);
}

} // namespace VazeZavOzur::Models::Eyes
