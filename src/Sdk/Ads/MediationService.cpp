/*
 * Simulates an ad service with timers, a random draw and overlays. StartLoad waits in game time
 * and then reaches Loaded, which draws against the fill rate, sets the ready flags and raises the
 * result. A show goes through TryShow, which either opens an overlay or reports a failure; the
 * overlay's callbacks later raise the reward and closing events, and closing a rewarded video
 * starts the next load. Pending waits hold a token of alive_, which the destructor cancels,
 * because they refer back to the service.
 */
#include "Sdk/Ads/MediationService.h"

#include "Engine/Async/Delay.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace Sdk::Ads
{
namespace
{
constexpr const char* Prefix = "Test ads: ";

bool IsApplicationKey(const std::string& key)
{
    return key.size() == 8 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// A load that found no ad tries again after this many game seconds at the least.
constexpr double MinimumRetrySeconds = 1.0;
} // namespace

// random_ reads settings_.seed, which works because settings_ is declared first and therefore
// initialised first; the parameter has been moved from by then.
MediationService::MediationService(MediationSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed)
{
}

MediationService::~MediationService()
{
    // Pending loads and deliveries use this object, so they are cancelled before its members go.
    // The overlay's callbacks capture it as well, hence the overlay goes with it.
    alive_.Cancel();
    if (auto* overlay = overlay_.Get())
        Engine::Object::Destroy(&overlay->GetSceneObject());
}

void MediationService::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits)
{
    // The key is checked for its form only and never written out.
    if (!IsApplicationKey(appKey))
        Engine::Log::Error(std::string(Prefix) + "the application key is not 8 hexadecimal characters");
    initialized_ = true;
    rewardedEnabled_ = std::find(adUnits.begin(), adUnits.end(), AdUnit::RewardedVideo) != adUnits.end();
    std::ostringstream line;
    line << Prefix << "mediation started (fill rate " << settings_.fillRate << ", load latency "
         << settings_.loadLatencySeconds << " s, failure code " << settings_.failureCode << ")";
    Engine::Log::Info(line.str());
    if (rewardedEnabled_)
        StartLoad(Load::Rewarded);
}

void MediationService::ValidateIntegration()
{
    Engine::Log::Info(std::string(Prefix) + "integration valid: local test ads, no network adapters");
}

void MediationService::ShouldTrackNetworkState(bool) {}

void MediationService::OnApplicationPause(bool paused)
{
    // Remembered even without an overlay, so that one opened during a pause starts with its
    // countdown stopped.
    paused_ = paused;
    if (auto* overlay = overlay_.Get())
        overlay->SetPaused(paused);
}

// Both parameters are taken by value: the coroutine outlives the call that started it, and
// references to the caller's arguments would dangle after the wait.
Engine::Async::Task<void> MediationService::NextFrame(std::function<void()> callback,
                                                      Engine::Async::CancellationToken token)
{
    co_await Engine::Async::NextFrame(token);
    callback();
}

void MediationService::Deliver(std::function<void()> callback)
{
    NextFrame(std::move(callback), alive_.Token()).Forget();
}

bool MediationService::Fills()
{
    std::uniform_real_distribution<double> roll(0.0, 1.0);
    // The roll lies in [0, 1), so a fill rate of 1 accepts every roll and a rate of 0 none.
    return roll(random_) < settings_.fillRate;
}

std::optional<MediationError> MediationService::ConfiguredFailure() const
{
    if (settings_.failureCode == 0)
        return std::nullopt;
    return MediationError{settings_.failureCode, settings_.failureDescription.empty()
                                                     ? MediationError::DescriptionOf(settings_.failureCode)
                                                     : settings_.failureDescription};
}

void MediationService::StartLoad(Load load)
{
    // A negative latency counts as zero.
    LoadAfter(this, load, std::max(0.0, settings_.loadLatencySeconds), alive_.Token()).Forget();
}

// self is used after the wait without a further check, so the token passed in must be one that is
// cancelled when the service dies.
Engine::Async::Task<void> MediationService::LoadAfter(MediationService* self, Load load, double seconds,
                                                      Engine::Async::CancellationToken token)
{
    co_await Engine::Async::DelayGameTime(static_cast<float>(seconds), token);
    self->Loaded(load);
}

void MediationService::Loaded(Load load)
{
    // Drawn when the wait ends, not when the load is requested, so the order in which loads finish
    // decides which roll each gets.
    const bool filled = Fills();
    switch (load)
    {
    case Load::Interstitial:
        // Both flags are settled before the event is raised, so a handler can show the ad, or ask
        // for another load after a failure, straight away.
        interstitialLoading_ = false;
        interstitialReady_ = filled;
        if (filled)
            OnInterstitialAdReady.Raise();
        else
            OnInterstitialAdLoadFailed.Raise(
                {MediationError::NoFill, MediationError::DescriptionOf(MediationError::NoFill)});
        break;
    case Load::Rewarded:
        rewardedLoading_ = !filled;
        // A miss raises no event and simply waits again: a latency of 0.5 s gives a retry after 1
        // s, one of 3 s after 3 s. The minimum keeps a zero latency from retrying without a pause.
        if (filled)
        {
            rewardedAvailable_ = true;
            OnRewardedVideoAvailabilityChanged.Raise(true);
        }
        else
            // The service keeps trying to find a video by itself.
            LoadAfter(this, Load::Rewarded, std::max(settings_.loadLatencySeconds, MinimumRetrySeconds),
                      alive_.Token())
                .Forget();
        break;
    case Load::Banner:
        bannerLoaded_ = filled;
        if (filled)
            OnBannerAdLoaded.Raise();
        else
            OnBannerAdLoadFailed.Raise(
                {MediationError::NoFill, MediationError::DescriptionOf(MediationError::NoFill)});
        break;
    }
}

void MediationService::LoadInterstitial()
{
    // At most one interstitial is loading or waiting to be shown; further requests are dropped
    // without an event.
    if (!initialized_ || interstitialReady_ || interstitialLoading_)
        return;
    interstitialLoading_ = true;
    StartLoad(Load::Interstitial);
}

void MediationService::ShowOverlay(TestAdOverlay::Kind kind)
{
    const bool rewarded = kind == TestAdOverlay::Kind::Rewarded;
    TestAdOverlay::Callbacks callbacks;
    if (rewarded)
        callbacks.onWatched = [this] { OnRewardedVideoAdRewarded.Raise(DefaultRewardedPlacement); };
    callbacks.onClosed = [this, rewarded]
    {
        // Cleared before the closing events, since TryShow refuses while an overlay is set and a
        // handler may want to show the next ad.
        overlay_ = nullptr;
        if (!rewarded)
        {
            OnInterstitialAdClosed.Raise();
            return;
        }
        OnRewardedVideoAdClosed.Raise();
        rewardedLoading_ = true;
        StartLoad(Load::Rewarded);
    };
    auto& overlay = TestAdOverlay::Show(
        kind, rewarded ? settings_.rewardedWatchSeconds : settings_.interstitialCountdownSeconds,
        settings_.autoClose, std::move(callbacks));
    overlay.SetPaused(paused_);
    overlay_ = &overlay;
    Engine::Log::Info(std::string(Prefix) + (rewarded ? "rewarded video shown" : "interstitial shown"));
}

// Returns true once the overlay is up. A configured failure wins even when an ad is loaded;
// otherwise a missing ad or one already on screen gives 509. On failure the caller's ready flag
// stays set, so the loaded ad is kept. `failed` is captured by reference until the next frame and
// must therefore be an event of this service.
bool MediationService::TryShow(TestAdOverlay::Kind kind, bool loaded, Engine::Event<MediationError>& failed)
{
    std::optional<MediationError> failure = ConfiguredFailure();
    if (!failure && (!loaded || overlay_))
        failure = MediationError{MediationError::NoAdsToShow,
                                 MediationError::DescriptionOf(MediationError::NoAdsToShow)};
    if (failure)
    {
        Deliver([&failed, error = *failure] { failed.Raise(error); });
        return false;
    }
    ShowOverlay(kind);
    return true;
}

void MediationService::ShowInterstitial()
{
    if (!TryShow(TestAdOverlay::Kind::Interstitial, interstitialReady_, OnInterstitialAdShowFailed))
        return;
    // Used up at once, while the opened event follows a frame later.
    interstitialReady_ = false;
    Deliver([this] { OnInterstitialAdOpened.Raise(); });
}

void MediationService::ShowRewardedVideo()
{
    if (!TryShow(TestAdOverlay::Kind::Rewarded, rewardedAvailable_, OnRewardedVideoAdShowFailed))
        return;
    // The getter reports false from here on; listeners hear of it in the next frame, just before
    // the opened event.
    rewardedAvailable_ = false;
    Deliver(
        [this]
        {
            OnRewardedVideoAvailabilityChanged.Raise(false);
            OnRewardedVideoAdOpened.Raise();
        });
}

void MediationService::LoadBanner(const BannerSize& size, BannerPosition position)
{
    // Size and position reach only this log line; the load itself uses neither.
    Engine::Log::Info(std::string(Prefix) + "banner " + size.description + " requested at the " +
                      (position == BannerPosition::Top ? "top" : "bottom"));
    StartLoad(Load::Banner);
}

// Draws nothing: a banner exists here only as bannerLoaded_ and log lines.
void MediationService::DisplayBanner()
{
    Engine::Log::Info(std::string(Prefix) + (bannerLoaded_ ? "banner shown" : "no banner loaded to show"));
}

void MediationService::HideBanner()
{
    Engine::Log::Info(std::string(Prefix) + "banner hidden");
}

void MediationService::DestroyBanner()
{
    bannerLoaded_ = false;
    Engine::Log::Info(std::string(Prefix) + "banner destroyed");
}

} // namespace Sdk::Ads
