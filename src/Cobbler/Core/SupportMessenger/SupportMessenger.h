#pragma once

#include "Cobbler/Core/SupportMessenger/SupportSettings.h"
#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Di/IInitializable.h"
#include "QuorvelCommon/Common/Geolocation/GeolocationManager.h"

#include <functional>
#include <string>

namespace Core::Messaging
{

// The contact-us mail: once the region and the advertising identifier are known, opens the
// mail client with a body of device data under three empty lines for the player's message.
class SupportMessenger : public Engine::Di::IInitializable
{
public:
    static constexpr const char* NoAdvertisingIdentifiers =
        "Platform doesn't support Advertising Identifiers";

    SupportMessenger(QuorvelCommon::Common::Geolocation::GeolocationManager& geolocationManager,
                     SupportSettings supportSettings);
    ~SupportMessenger() override;

    void Initialize() override;
    // Waits for the initialisation, then opens the mail.
    Engine::Async::Task<void> StartMessaging();

    virtual void OpenMessenger(const std::string& email, const std::string& subject,
                               const std::string& body) = 0;
    virtual std::string GetDeviceVersionDescription() const = 0;

protected:
    using AdvertisingIdCallback = std::function<void(const std::string& advertisingId, bool trackingEnabled,
                                                     const std::string& errorMessage)>;
    // Starts the platform's advertising-identifier request; false when the platform has none.
    virtual bool RequestAdvertisingIdentifier(AdvertisingIdCallback callback);
    // The "mailto:" form, subject and body escaped for a URL with spaces as "%20".
    static void OpenMailto(const std::string& email, const std::string& subject, const std::string& body);

private:
    static Engine::Async::Task<void> InitializeAsync(SupportMessenger* self,
                                                     Engine::Async::CancellationToken alive);
    void FinishInitialization(const std::string& advertisingId, bool trackingEnabled,
                              const std::string& errorMessage);
    std::string Body() const;

    QuorvelCommon::Common::Geolocation::GeolocationManager& geolocationManager_;
    SupportSettings supportSettings_;
    std::string advertisingId_;
    Engine::Async::CompletionSource<bool> initializationTask_;
    // Cancelled when the messenger goes, so the lookup's end never resumes into it.
    Engine::Async::CancellationSource alive_;
};

} // namespace Core::Messaging
