/*
 * Picks the store address for the running platform and reads both addresses from JSON.
 */
#include "Cobbler/AppVersionComparer/AppVersionComparerSettings.h"

#include "Engine/Core/Application.h"

namespace AppVersionComparer
{

const std::string& AppVersionComparerSettings::GetStoreUrl() const
{
    // Returns a reference into this object, valid only while the settings live.
    return Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer ? IosStoreUrl
                                                                                    : AndroidStoreUrl;
}

void from_json(const nlohmann::ordered_json& json, AppVersionComparerSettings& settings)
{
    // Both keys are required: at throws when one is missing.
    json.at("IosStoreUrl").get_to(settings.IosStoreUrl);
    json.at("AndroidStoreUrl").get_to(settings.AndroidStoreUrl);
}

} // namespace AppVersionComparer
