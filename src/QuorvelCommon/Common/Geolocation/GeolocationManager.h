#pragma once

#include "Engine/Async/CompletionSource.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Net/HttpResponse.h"
#include "QuorvelCommon/Common/Geolocation/GeoDataInternal.h"
#include "QuorvelCommon/Common/Geolocation/GeolocationSettings.h"
#include "QuorvelCommon/Common/Geolocation/IGeoData.h"
#include "QuorvelCommon/Common/Geolocation/IGeoDataAsyncHandler.h"

#include <memory>
#include <optional>
#include <string>

namespace QuorvelCommon::Common::Geolocation
{

// The player's country from the device's public address, asked of an IP-geolocation service
// once per GetIpGeoData. The lookup is an HTTPS GET with a time-out (plain HTTP only to a
// loopback address, for local tests); every failure is a plain log line and leaves no answer.
class GeolocationManager : public IGeoData
{
public:
    class GeoDataHandler : public IGeoDataAsyncHandler, public IGeoData
    {
    public:
        // Starts the request at once.
        GeoDataHandler(std::string url, int timeoutMs);

        Engine::Async::Task<std::optional<GeoDataInternal>> RequestGeoDataAsync() override;
        // "n/a" for both until an answer is parsed.
        std::string Country() const override;
        std::string CountryCode() const override;

    private:
        struct State
        {
            Engine::Async::CompletionSource<Engine::Net::HttpResponse> _response;
            std::optional<GeoDataInternal> _geoData;
        };
        static Engine::Async::Task<void> Send(std::shared_ptr<State> state, std::string url, int timeoutMs);

        std::shared_ptr<State> state_;
    };

    using Dependencies = Engine::Di::Ctor<GeolocationSettings>;
    explicit GeolocationManager(GeolocationSettings settings);

    // A new lookup, which replaces the stored one.
    std::shared_ptr<GeoDataHandler> GetIpGeoData();

    std::string Country() const override;
    std::string CountryCode() const override;

    // The service's address: the base address and "/json/".
    std::string IP_GEO_API_URL() const;
    // https anywhere; http only to 127.0.0.1, localhost or [::1].
    static bool IsAllowedAddress(const std::string& url);

    static constexpr const char* NotAvailable = "n/a";

private:
    GeolocationSettings settings_;
    std::shared_ptr<GeoDataHandler> _geoData;
};

} // namespace QuorvelCommon::Common::Geolocation
