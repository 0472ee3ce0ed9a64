/*
 * Declares the messenger that hands the support mail to Android through an intent bridge; the wait
 * for the device data and the body text come from SupportMessenger.
 */
#pragma once

#include "Cobbler/Core/SupportMessenger/IAndroidIntentBridge.h"
#include "Cobbler/Core/SupportMessenger/SupportMessenger.h"
#include "Engine/Di/Ctor.h"

namespace Core::Messaging
{

// The Android form: a "send to" intent with the address, subject and body as extras.
class AndroidSupportMessenger : public SupportMessenger
{
public:
    using Dependencies = Engine::Di::Ctor<QuorvelCommon::Common::Geolocation::GeolocationManager&,
                                          SupportSettings, IAndroidIntentBridge&>;
    AndroidSupportMessenger(QuorvelCommon::Common::Geolocation::GeolocationManager& geolocationManager,
                            SupportSettings supportSettings, IAndroidIntentBridge& bridge)
        : SupportMessenger(geolocationManager, std::move(supportSettings)), bridge_(bridge)
    {
    }

    // Called by StartMessaging once initialisation is done; fills an intent and starts it through
    // the bridge.
    void OpenMessenger(const std::string& email, const std::string& subject,
                       const std::string& body) override;
    std::string GetDeviceVersionDescription() const override;

private:
    // Held by reference, so the bridge must outlive the messenger.
    IAndroidIntentBridge& bridge_;
};

} // namespace Core::Messaging
