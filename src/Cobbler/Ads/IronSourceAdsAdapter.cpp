/*
 * Relays in both directions between the ads interface and the mediation service: calls go straight
 * down to service_, and its callbacks come back up as the adapter's events. The upward path opens
 * in Initialize, which starts the service and subscribes the private handlers, and the destructor
 * removes the same handlers. Errors are flattened to text on the way, so subscribers need no
 * knowledge of the service's error type.
 */
#include "Cobbler/Ads/IronSourceAdsAdapter.h"

#include "Engine/Core/Log.h"
#include "Sdk/Ads/MediationService.h"

namespace Ads
{

IronSourceAdsAdapter::IronSourceAdsAdapter(std::string iosKey, std::string androidKey,
                                           Core::Controllers::MonoEventsBroadcaster& monoEventsBroadcaster,
                                           Sdk::Ads::MediationService& service)
    : ironSourceIosKey(std::move(iosKey)), ironSourceAndroidKey(std::move(androidKey)),
      monoEventsBroadcaster_(&monoEventsBroadcaster), service_(service)
{
    // These two events belong to this class, so the base constructor does not give them their
    // empty handlers.
    BannerShowEvent.Add([] {});
    BannerFailEvent.Add([](const std::string&) {});
}

IronSourceAdsAdapter::~IronSourceAdsAdapter()
{
    // Handlers are attached in Initialize alone, so an adapter that never got there has nothing to
    // take off.
    if (!initialized_)
        return;
    // Each Remove mirrors an Add in Initialize with the same object and method. A handler added
    // there but left out here would let the service call into a destroyed adapter, so change the
    // two lists together.
    service_.OnInterstitialAdReady.Remove(this, &IronSourceAdsAdapter::InterstitialAdReady);
    service_.OnInterstitialAdOpened.Remove(this, &IronSourceAdsAdapter::InterstitialAdOpened);
    service_.OnInterstitialAdShowFailed.Remove(this, &IronSourceAdsAdapter::InterstitialAdShowFailed);
    service_.OnInterstitialAdClosed.Remove(this, &IronSourceAdsAdapter::InterstitialAdClosed);
    service_.OnRewardedVideoAdClosed.Remove(this, &IronSourceAdsAdapter::RewardedVideoAdClosed);
    service_.OnRewardedVideoAdShowFailed.Remove(this, &IronSourceAdsAdapter::RewardedVideoAdShowFailed);
    service_.OnRewardedVideoAdRewarded.Remove(this, &IronSourceAdsAdapter::RewardedVideoAdRewarded);
    service_.OnRewardedVideoAvailabilityChanged.Remove(
        this, &IronSourceAdsAdapter::RewardedVideoAvailabilityChanged);
    service_.OnBannerAdLoadFailed.Remove(this, &IronSourceAdsAdapter::BannerAdLoadFailed);
    service_.OnBannerAdLoaded.Remove(this, &IronSourceAdsAdapter::BannerAdLoaded);
    // The broadcaster may already be gone, hence the null check. The service is a plain reference
    // and must outlive the adapter.
    if (auto* broadcaster = monoEventsBroadcaster_.Get())
        broadcaster->ApplicationPause.Remove(this, &IronSourceAdsAdapter::OnApplicationPause);
}

// Meant to run once for each adapter, since a second call would go through every Add again.
void IronSourceAdsAdapter::Initialize()
{
    service_.Init(ironSourceAndroidKey, {Sdk::Ads::AdUnit::RewardedVideo, Sdk::Ads::AdUnit::Banner,
                                         Sdk::Ads::AdUnit::Interstitial});
    service_.OnInterstitialAdReady.Add(this, &IronSourceAdsAdapter::InterstitialAdReady);
    service_.OnInterstitialAdOpened.Add(this, &IronSourceAdsAdapter::InterstitialAdOpened);
    service_.OnInterstitialAdShowFailed.Add(this, &IronSourceAdsAdapter::InterstitialAdShowFailed);
    service_.OnInterstitialAdClosed.Add(this, &IronSourceAdsAdapter::InterstitialAdClosed);
    service_.OnRewardedVideoAdClosed.Add(this, &IronSourceAdsAdapter::RewardedVideoAdClosed);
    service_.OnRewardedVideoAdShowFailed.Add(this, &IronSourceAdsAdapter::RewardedVideoAdShowFailed);
    service_.OnRewardedVideoAdRewarded.Add(this, &IronSourceAdsAdapter::RewardedVideoAdRewarded);
    service_.OnRewardedVideoAvailabilityChanged.Add(
        this, &IronSourceAdsAdapter::RewardedVideoAvailabilityChanged);
    service_.OnBannerAdLoadFailed.Add(this, &IronSourceAdsAdapter::BannerAdLoadFailed);
    service_.OnBannerAdLoaded.Add(this, &IronSourceAdsAdapter::BannerAdLoaded);
    // Set as soon as the service handlers are attached, because the destructor relies on it to
    // know that they need removing.
    initialized_ = true;
    service_.ValidateIntegration();
    service_.ShouldTrackNetworkState(true);
    // The first interstitial is requested after the handlers are attached, so that its callbacks
    // are relayed. Rewarded videos and banners get no load call here.
    service_.LoadInterstitial();
    if (auto* broadcaster = monoEventsBroadcaster_.Get())
        broadcaster->ApplicationPause.Add(this, &IronSourceAdsAdapter::OnApplicationPause);
    Engine::Log::Info("Initialize IronSrc");
}

bool IronSourceAdsAdapter::IsInterstitialReady() const
{
    return service_.IsInterstitialReady();
}

// Asks the service at each call; the availability event passes through without being remembered,
// so the two cannot drift apart inside this class.
bool IronSourceAdsAdapter::IsRewardedAvailable() const
{
    return service_.IsRewardedVideoAvailable();
}

void IronSourceAdsAdapter::ShowInterstitial()
{
    service_.ShowInterstitial();
}

void IronSourceAdsAdapter::ShowRewarded()
{
    service_.ShowRewardedVideo();
}

// Initialize makes only the first request, and the close handler does not load again, so later
// interstitials depend on callers using this.
void IronSourceAdsAdapter::LoadInterstitial()
{
    service_.LoadInterstitial();
}

void IronSourceAdsAdapter::LoadBanner(const Sdk::Ads::BannerSize& size, Sdk::Ads::BannerPosition position)
{
    service_.LoadBanner(size, position);
}

void IronSourceAdsAdapter::ShowBanner()
{
    service_.DisplayBanner();
}

void IronSourceAdsAdapter::HideBanner()
{
    service_.HideBanner();
}

void IronSourceAdsAdapter::DestroyBanner()
{
    service_.DestroyBanner();
}

void IronSourceAdsAdapter::InterstitialAdReady()
{
    InterstitialAdReadyEvent.Raise();
}

void IronSourceAdsAdapter::InterstitialAdOpened()
{
    InterstitialAdOpenEvent.Raise();
}

// Passes on the description alone, while the rewarded counterpart also puts the error code in its
// text.
void IronSourceAdsAdapter::InterstitialAdShowFailed(Sdk::Ads::MediationError error)
{
    InterstitialAdFailEvent.Raise(error.GetDescription());
}

void IronSourceAdsAdapter::InterstitialAdClosed()
{
    InterstitialAdCloseEvent.Raise();
}

void IronSourceAdsAdapter::RewardedVideoAdClosed()
{
    RewardedCloseEvent.Raise();
}

void IronSourceAdsAdapter::RewardedVideoAdShowFailed(Sdk::Ads::MediationError error)
{
    // Joins code and description: code 7 with "No fill" becomes "7 : No fill".
    RewardedFailedEvent.Raise(std::to_string(error.GetCode()) + " : " + error.GetDescription());
}

// The placement text from the service is dropped, so a subscriber must itself remember which
// placement it was showing.
void IronSourceAdsAdapter::RewardedVideoAdRewarded(std::string)
{
    RewardedRewardedEvent.Raise();
}

void IronSourceAdsAdapter::RewardedVideoAvailabilityChanged(bool available)
{
    RewardedVideoAvailabilityChangedEvent.Raise(available);
}

// Goes to an event that IAdsAdapter lacks, so code holding only the interface does not hear of
// banner load failures.
void IronSourceAdsAdapter::BannerAdLoadFailed(Sdk::Ads::MediationError error)
{
    BannerFailEvent.Raise(error.GetDescription());
}

// Raised when the banner has loaded, not when ShowBanner is called, despite the name of the event.
void IronSourceAdsAdapter::BannerAdLoaded()
{
    BannerShowEvent.Raise();
}

void IronSourceAdsAdapter::OnApplicationPause(bool paused)
{
    service_.OnApplicationPause(paused);
}

} // namespace Ads
