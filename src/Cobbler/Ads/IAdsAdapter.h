/*
 * Splits an ad network into two channels: virtual calls go out to load, show and query ads, and
 * public events bring the outcomes back. The show calls return nothing, so a caller has to
 * subscribe to the open, close, fail and reward events to learn how a show ended.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Sdk/Ads/BannerSize.h"

#include <string>

namespace Ads
{

// What the ads service needs from the ad network.
class IAdsAdapter
{
public:
    virtual ~IAdsAdapter() = default;

    virtual void Initialize() = 0;

    Engine::Event<> InterstitialAdReadyEvent;
    Engine::Event<> InterstitialAdOpenEvent;
    Engine::Event<> InterstitialAdCloseEvent;
    // The error text.
    Engine::Event<std::string> InterstitialAdFailEvent;
    Engine::Event<bool> RewardedVideoAvailabilityChangedEvent;
    Engine::Event<> RewardedCloseEvent;
    // Separate from the close event and possibly later than it, which is why AdsService has a
    // grace wait of 1000 ms.
    Engine::Event<> RewardedRewardedEvent;
    // The error text.
    Engine::Event<std::string> RewardedFailedEvent;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedAvailable() const = 0;

    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner(const Sdk::Ads::BannerSize& size, Sdk::Ads::BannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

protected:
    IAdsAdapter()
    {
        // A handler that does nothing goes on each event, so none of them starts without a
        // subscriber.
        InterstitialAdReadyEvent.Add([] {});
        InterstitialAdOpenEvent.Add([] {});
        InterstitialAdCloseEvent.Add([] {});
        InterstitialAdFailEvent.Add([](const std::string&) {});
        RewardedVideoAvailabilityChangedEvent.Add([](bool) {});
        RewardedCloseEvent.Add([] {});
        RewardedRewardedEvent.Add([] {});
        RewardedFailedEvent.Add([](const std::string&) {});
    }
};

} // namespace Ads
