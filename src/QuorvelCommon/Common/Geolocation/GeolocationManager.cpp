/*
 * Looks up the player's country over HTTP and keeps the answer for later questions. Creating a
 * GeoDataHandler sends the request at once, and Send puts the response into a shared state.
 * RequestGeoDataAsync waits for that response and parses it, so Country and CountryCode have
 * nothing to show until someone has awaited it. The manager answers from its newest handler only.
 */
#include "QuorvelCommon/Common/Geolocation/GeolocationManager.h"

#include "Engine/Async/Delay.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/HttpClient.h"

namespace QuorvelCommon::Common::Geolocation
{
namespace
{
constexpr const char* Prefix = "Geolocation: ";
constexpr std::size_t MaxAnswerBytes = 64 * 1024;

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}
} // namespace

GeolocationManager::GeoDataHandler::GeoDataHandler(std::string url, int timeoutMs)
    : state_(std::make_shared<State>())
{
    // The task gets its own reference to the state, so the request can finish even if the handler
    // is destroyed first.
    Send(state_, std::move(url), timeoutMs).Forget();
}

Engine::Async::Task<void> GeolocationManager::GeoDataHandler::Send(std::shared_ptr<State> state,
                                                                   std::string url, int timeoutMs)
{
    Engine::Net::HttpResponse response;
    if (IsAllowedAddress(url))
    {
        Engine::Net::HttpClient::Options options;
        options.timeoutMs = timeoutMs;
        options.maxBodyBytes = MaxAnswerBytes;
        response = co_await Engine::Net::HttpClient::Get(url, options);
    }
    else
    {
        // A refused address still completes on a later frame, not inside the constructor, and
        // reaches the waiter as a transport error like a failed request.
        co_await Engine::Async::NextFrame();
        response.transportError =
            "the lookup address must be https (plain http only to a loopback address): " + url;
    }
    state->_response.TrySetResult(std::move(response));
}

Engine::Async::Task<std::optional<GeoDataInternal>> GeolocationManager::GeoDataHandler::RequestGeoDataAsync()
{
    // The local reference keeps the state alive while this coroutine is suspended, whatever
    // happens to the handler.
    const auto state = state_;
    if (state->_geoData)
        co_return state->_geoData;
    const Engine::Net::HttpResponse response = co_await state->_response.GetTask();
    // Another caller waiting for the same response may have parsed it in the meantime. After a
    // failure nothing is stored, so a later call reads the same response and logs the error again
    // without sending a new request.
    if (state->_geoData)
        co_return state->_geoData;
    try
    {
        if (!response.Received())
            throw std::runtime_error(response.transportError);
        if (response.statusCode != 200)
            throw std::runtime_error(response.statusDescription);
        state->_geoData = GeoDataInternal::Parse(response.body);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Info(std::string(Prefix) + error.what());
    }
    co_return state->_geoData;
}

std::string GeolocationManager::GeoDataHandler::Country() const
{
    return state_->_geoData ? state_->_geoData->country.value_or(NotAvailable) : NotAvailable;
}

std::string GeolocationManager::GeoDataHandler::CountryCode() const
{
    // An answer without a code gives an empty string, unlike Country, which gives NotAvailable for
    // a missing name.
    return state_->_geoData ? state_->_geoData->countryCode.value_or("") : NotAvailable;
}

GeolocationManager::GeolocationManager(GeolocationSettings settings) : settings_(std::move(settings)) {}

std::string GeolocationManager::IP_GEO_API_URL() const
{
    std::string base = settings_.baseAddress;
    // Trailing slashes are dropped so that a base with or without them leads to the same address.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/json/";
}

bool GeolocationManager::IsAllowedAddress(const std::string& url)
{
    // The prefix has 8 characters, so at least one more must follow.
    if (StartsWith(url, "https://"))
        return url.size() > 8;
    // Each entry ends in a colon or slash, so that a longer host name that merely begins with
    // "localhost" does not match.
    for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/",
                                 "http://localhost:", "http://localhost/", "http://[::1]:", "http://[::1]/"})
        if (StartsWith(url, loopback))
            return true;
    return false;
}

std::shared_ptr<GeolocationManager::GeoDataHandler> GeolocationManager::GetIpGeoData()
{
    // Each call sends a new request and replaces the handler, so the country is unavailable again
    // until the new answer is parsed. Callers that hold the earlier handler can go on using it.
    _geoData = std::make_shared<GeoDataHandler>(IP_GEO_API_URL(), settings_.timeoutMs);
    return _geoData;
}

std::string GeolocationManager::Country() const
{
    return _geoData ? _geoData->Country() : NotAvailable;
}

std::string GeolocationManager::CountryCode() const
{
    return _geoData ? _geoData->CountryCode() : "";
}

} // namespace QuorvelCommon::Common::Geolocation
