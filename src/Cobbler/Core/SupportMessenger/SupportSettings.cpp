/*
 * Reads the support mail's settings; both fields are required, and a missing one or a value that
 * is not a string throws.
 */
#include "Cobbler/Core/SupportMessenger/SupportSettings.h"

namespace Core::Messaging
{

void from_json(const nlohmann::ordered_json& json, SupportSettings& settings)
{
    json.at("NameOfTheGame").get_to(settings.NameOfTheGame);
    json.at("SupportEmail").get_to(settings.SupportEmail);
}

} // namespace Core::Messaging
