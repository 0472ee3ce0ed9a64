#pragma once

#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/Ctor.h"
#include "Sdk/Ads/AdUnit.h"
#include "Sdk/Ads/BannerSize.h"
#include "Sdk/Ads/MediationError.h"
#include "Sdk/Ads/MediationSettings.h"
#include "Sdk/Ads/TestAdOverlay.h"

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Sdk::Ads
{

// Stand-in of the IronSource ad mediation service. It serves test ads that it shows itself as
// full-screen overlays; fill rate, load latency and failures come from its settings. Every
// callback is raised on the main thread, in a later frame than the call that caused it.
class MediationService
{
public:
    using Dependencies = Engine::Di::Ctor<MediationSettings>;
    explicit MediationService(MediationSettings settings);
    ~MediationService();
    MediationService(const MediationService&) = delete;
    MediationService& operator=(const MediationService&) = delete;

    // Starts the service for the ad units; a rewarded video is loaded at once when asked for.
    void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits);
    void ValidateIntegration();
    void ShouldTrackNetworkState(bool track);
    void OnApplicationPause(bool paused);

    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitialReady_; }
    void ShowInterstitial();

    bool IsRewardedVideoAvailable() const { return rewardedAvailable_; }
    void ShowRewardedVideo();

    void LoadBanner(const BannerSize& size, BannerPosition position);
    void DisplayBanner();
    void HideBanner();
    void DestroyBanner();

    bool IsInitialized() const { return initialized_; }
    const MediationSettings& Settings() const { return settings_; }

    Engine::Event<> OnInterstitialAdReady;
    Engine::Event<MediationError> OnInterstitialAdLoadFailed;
    Engine::Event<> OnInterstitialAdOpened;
    Engine::Event<MediationError> OnInterstitialAdShowFailed;
    Engine::Event<> OnInterstitialAdClosed;
    Engine::Event<> OnRewardedVideoAdOpened;
    Engine::Event<> OnRewardedVideoAdClosed;
    Engine::Event<MediationError> OnRewardedVideoAdShowFailed;
    // The placement the reward was paid for.
    Engine::Event<std::string> OnRewardedVideoAdRewarded;
    Engine::Event<bool> OnRewardedVideoAvailabilityChanged;
    Engine::Event<MediationError> OnBannerAdLoadFailed;
    Engine::Event<> OnBannerAdLoaded;

    static constexpr const char* DefaultRewardedPlacement = "DefaultRewardedVideo";

private:
    enum class Load
    {
        Interstitial,
        Rewarded,
        Banner,
    };

    static Engine::Async::Task<void> LoadAfter(MediationService* self, Load load, double seconds,
                                               Engine::Async::CancellationToken token);
    static Engine::Async::Task<void> NextFrame(std::function<void()> callback,
                                               Engine::Async::CancellationToken token);
    // Raises a callback in the next frame, unless the service is gone by then.
    void Deliver(std::function<void()> callback);
    void StartLoad(Load load);
    void Loaded(Load load);
    bool Fills();
    // The configured failure, if every show is to fail.
    std::optional<MediationError> ConfiguredFailure() const;
    void ShowOverlay(TestAdOverlay::Kind kind);
    // Shows the ad, or raises `failed` (in the next frame) with the configured failure or 509.
    bool TryShow(TestAdOverlay::Kind kind, bool loaded, Engine::Event<MediationError>& failed);

    MediationSettings settings_;
    std::mt19937 random_;
    Engine::Async::CancellationSource alive_;
    bool initialized_ = false;
    bool paused_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    bool rewardedEnabled_ = false;
    bool bannerLoaded_ = false;
    Engine::Ref<TestAdOverlay> overlay_;
};

} // namespace Sdk::Ads
