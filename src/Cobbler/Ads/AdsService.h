#pragma once

#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/IInitializable.h"
#include "Sdk/Ads/BannerSize.h"

#include <limits>
#include <string>

namespace Analytics
{
class GameAnalytics;
}
namespace RemoteConfig
{
class GameRemoteConfig;
}

namespace Ads
{

class IAdsAdapter;

// Decides whether an interstitial or rewarded ad may be shown at a placement, drives the ad
// network, turns its callbacks into one yes/no result and reports every step to analytics. The
// clocks read the engine's real time (Time::RealtimeSinceStartup), so headless runs replay.
class AdsService : public Engine::Di::IInitializable
{
public:
    using Dependencies =
        Engine::Di::Ctor<IAdsAdapter&, RemoteConfig::GameRemoteConfig&, Analytics::GameAnalytics&>;
    AdsService(IAdsAdapter& adsAdapter, RemoteConfig::GameRemoteConfig& gameRemoteConfig,
               Analytics::GameAnalytics& gameAnalytics);
    ~AdsService() override;
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    void Initialize() override;

    bool InterstitialAvailable(const std::string& placement) const;
    bool RewardedAvailable(const std::string& placement) const;
    bool BannerAvailable(const std::string& placement) const;

    // True once an interstitial was shown and closed.
    Engine::Async::Task<bool> ShowInterstitialAwaitable(std::string placement);
    // True when the player earned the reward.
    Engine::Async::Task<bool> ShowRewardedAwaitable(std::string placement);

    void LoadBanner(const Sdk::Ads::BannerSize& size, Sdk::Ads::BannerPosition position);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    // The wait after a rewarded video closes, for a reward the network reports late.
    static constexpr int RewardGraceMs = 1000;

private:
    struct RewardedShow;
    static Engine::Async::Task<void> CompleteAfterGrace(AdsService* self, std::shared_ptr<RewardedShow> show,
                                                        Engine::Async::CancellationToken token);
    void Detach(RewardedShow& show, bool keepRewarded);
    void DetachLateReward();

    // Real seconds; the previous-show clocks start at the earliest time, so nothing waits on them.
    static constexpr double MinDate = -std::numeric_limits<double>::infinity();

    IAdsAdapter& adsAdapter_;
    RemoteConfig::GameRemoteConfig& gameRemoteConfig_;
    Analytics::GameAnalytics& gameAnalytics_;
    double lastInterDateTime = MinDate;
    double lastRewardedDateTime = MinDate;
    double startAppDateTime = 0.0;
    // The last rewarded show whose reward handler outlives its result (see ShowRewardedAwaitable).
    std::shared_ptr<RewardedShow> lateReward_;
    Engine::Async::CancellationSource alive_;
};

} // namespace Ads
