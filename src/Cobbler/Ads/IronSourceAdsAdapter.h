/*
 * Declares an adapter with two faces: public methods that the game calls, and private handlers
 * that the mediation service and the pause broadcaster call back. Constructing it only stores its
 * keys and references; Initialize starts the service and connects the handlers. From then on the
 * adapter's address is registered with both sources, so it must stay where it is until its
 * destructor disconnects it.
 */
#pragma once

#include "Cobbler/Ads/IAdsAdapter.h"
#include "Cobbler/Core/Controllers/MonoEventsBroadcaster.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/Ctor.h"
#include "Sdk/Ads/MediationError.h"

#include <string>

namespace Sdk::Ads
{
class MediationService;
}

namespace Ads
{

// IAdsAdapter over the IronSource mediation service: starts it with the build's application key,
// forwards loads and shows, and turns its callbacks into plain events. It keeps no ad state.
class IronSourceAdsAdapter : public IAdsAdapter
{
public:
    using Dependencies = Engine::Di::Ctor<std::string, std::string, Core::Controllers::MonoEventsBroadcaster&,
                                          Sdk::Ads::MediationService&>;
    // Both keys are plain strings, so passing them in the wrong order still compiles: iOS comes
    // first, Android second.
    IronSourceAdsAdapter(std::string ironSourceIosKey, std::string ironSourceAndroidKey,
                         Core::Controllers::MonoEventsBroadcaster& monoEventsBroadcaster,
                         Sdk::Ads::MediationService& service);
    ~IronSourceAdsAdapter() override;

    void Initialize() override;

    bool IsInterstitialReady() const override;
    bool IsRewardedAvailable() const override;
    void ShowInterstitial() override;
    void ShowRewarded() override;
    void LoadInterstitial() override;
    void LoadBanner(const Sdk::Ads::BannerSize& size, Sdk::Ads::BannerPosition position) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    // The adapter's own, not part of IAdsAdapter.
    Engine::Event<> BannerShowEvent;
    // Carries the error's description when a banner fails to load.
    Engine::Event<std::string> BannerFailEvent;

private:
    // From here down, the parameters must match the events these handlers are subscribed to, even
    // where a handler ignores the value.
    void InterstitialAdReady();
    void InterstitialAdOpened();
    void InterstitialAdShowFailed(Sdk::Ads::MediationError error);
    void InterstitialAdClosed();
    void RewardedVideoAdClosed();
    void RewardedVideoAdShowFailed(Sdk::Ads::MediationError error);
    void RewardedVideoAdRewarded(std::string placement);
    void RewardedVideoAvailabilityChanged(bool available);
    void BannerAdLoadFailed(Sdk::Ads::MediationError error);
    void BannerAdLoaded();
    // Subscribed to the broadcaster rather than to the service, and passes the pause state on to
    // the service.
    void OnApplicationPause(bool paused);

    std::string ironSourceIosKey;
    std::string ironSourceAndroidKey;
    // Can yield null, so it is checked before each use, unlike the reference below.
    Engine::Ref<Core::Controllers::MonoEventsBroadcaster> monoEventsBroadcaster_;
    Sdk::Ads::MediationService& service_;
    // Tells the destructor whether there are subscriptions to undo.
    bool initialized_ = false;
};

} // namespace Ads
