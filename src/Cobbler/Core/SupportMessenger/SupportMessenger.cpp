/*
 * Gathers the region and advertising identifier at start-up and opens the support mail on request.
 * Initialize starts the geo lookup, then the identifier request; FinishInitialization stores the
 * outcome and completes initializationTask_, which StartMessaging awaits before it builds the
 * body. Platforms plug in through OpenMessenger, GetDeviceVersionDescription and
 * RequestAdvertisingIdentifier.
 */
#include "Cobbler/Core/SupportMessenger/SupportMessenger.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/Net/UrlEscape.h"
#include "QuorvelCommon/Common/Geolocation/GeolocationManager.h"

namespace Core::Messaging
{
namespace
{
// A '+' for a space can show up literally in a mail opened by "mailto:", so each plus in the
// escaped text becomes "%20": "My+Game" turns into "My%20Game".
std::string EscapeForMail(const std::string& text)
{
    std::string escaped = Engine::Net::EscapeUrl(text);
    std::string result;
    result.reserve(escaped.size());
    for (const char c : escaped)
        result += c == '+' ? std::string("%20") : std::string(1, c);
    return result;
}
} // namespace

SupportMessenger::SupportMessenger(QuorvelCommon::Common::Geolocation::GeolocationManager& geolocationManager,
                                   SupportSettings supportSettings)
    : geolocationManager_(geolocationManager), supportSettings_(std::move(supportSettings))
{
}

SupportMessenger::~SupportMessenger()
{
    alive_.Cancel();
}

void SupportMessenger::Initialize()
{
    InitializeAsync(this, alive_.Token()).Forget();
}

// Static, with the token passed by value: the coroutine keeps its own copy and can test it after
// the wait, before it touches self, which may be gone by then.
Engine::Async::Task<void> SupportMessenger::InitializeAsync(SupportMessenger* self,
                                                            Engine::Async::CancellationToken alive)
{
    co_await self->geolocationManager_.GetIpGeoData()->RequestGeoDataAsync();
    if (alive.IsCancellationRequested())
        co_return;
    // The answer may come late, so the callback tests the token again. False means that no
    // callback will follow, so the fallback text finishes the initialisation.
    const bool started = self->RequestAdvertisingIdentifier(
        [self, alive](const std::string& id, bool tracking, const std::string& error)
        {
            if (!alive.IsCancellationRequested())
                self->FinishInitialization(id, tracking, error);
        });
    if (!started)
        self->FinishInitialization("", false, NoAdvertisingIdentifiers);
}

// The default for platforms without an identifier; an override that returns true must see to it
// that the callback runs, or StartMessaging keeps waiting.
bool SupportMessenger::RequestAdvertisingIdentifier(AdvertisingIdCallback)
{
    return false;
}

// An error text takes the identifier's place, so the mail says why there is none.
void SupportMessenger::FinishInitialization(const std::string& advertisingId, bool,
                                            const std::string& errorMessage)
{
    advertisingId_ = errorMessage.empty() ? advertisingId : errorMessage;
    initializationTask_.TrySetResult(true);
}

Engine::Async::Task<void> SupportMessenger::StartMessaging()
{
    co_await initializationTask_.GetTask();
    OpenMessenger(supportSettings_.SupportEmail, supportSettings_.NameOfTheGame, Body());
}

std::string SupportMessenger::Body() const
{
    return "\n\n\nDevice: " + Engine::SystemInfo::DeviceModel() + "\n" + GetDeviceVersionDescription() +
           "\nApp version: " + Engine::Application::Version() +
           "\nRegion: " + geolocationManager_.CountryCode() + "\nAdvertising ID: " + advertisingId_ + "\n";
}

void SupportMessenger::OpenMailto(const std::string& email, const std::string& subject,
                                  const std::string& body)
{
    Engine::Application::OpenURL("mailto:" + email + "?subject=" + EscapeForMail(subject) +
                                 "&body=" + EscapeForMail(body));
}

} // namespace Core::Messaging
