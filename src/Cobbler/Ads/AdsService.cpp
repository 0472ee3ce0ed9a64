/*
 * Decides whether an ad may be shown and turns the adapter's events into one awaitable result per
 * show. Availability combines remote switches, placement lists and, for interstitials, timeouts
 * against clocks that finished ads move. A show subscribes its handlers first, then asks the
 * adapter to show and waits until one of them settles the result. A rewarded show also waits a
 * grace period after closing, because the reward may arrive after the close event.
 */
#include "Cobbler/Ads/AdsService.h"

#include "Cobbler/Ads/IAdsAdapter.h"
#include "Cobbler/Analytics/Events.h"
#include "Cobbler/Analytics/GameAnalytics.h"
#include "Cobbler/Analytics/Parameters.h"
#include "Cobbler/RemoteConfig/GameRemoteConfig.h"
#include "Engine/Async/CompletionSource.h"
#include "Engine/Async/Delay.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Ads
{
namespace
{
double Now()
{
    return Engine::Time::RealtimeSinceStartup();
}

bool IsOnline()
{
    return Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

using Token = Engine::Event<>::Token;
} // namespace

// State of one rewarded show, shared by the waiting coroutine, the event handlers and the grace
// period. The tokens identify its handlers for removal.
struct AdsService::RewardedShow
{
    std::string placement;
    Engine::Async::CompletionSource<bool> result;
    bool rewarded = false;
    Token failed = 0;
    Token closed = 0;
    Token reward = 0;
    // True while the reward handler is subscribed, which can be longer than the other two
    // handlers.
    bool rewardAttached = false;
};

AdsService::AdsService(IAdsAdapter& adsAdapter, RemoteConfig::GameRemoteConfig& gameRemoteConfig,
                       Analytics::GameAnalytics& gameAnalytics)
    : adsAdapter_(adsAdapter), gameRemoteConfig_(gameRemoteConfig), gameAnalytics_(gameAnalytics)
{
}

AdsService::~AdsService()
{
    alive_.Cancel();
    DetachLateReward();
}

void AdsService::Initialize()
{
    adsAdapter_.Initialize();
    // The timeout after opening the app counts from here, not from the process start.
    startAppDateTime = Now();
}

// All three timeouts must have passed, and reaching one exactly is enough: with
// interTimeoutAfterInter at 30 and the last interstitial closed at 100, the answer is false at 129
// and can be true from 130.
bool AdsService::InterstitialAvailable(const std::string& placement) const
{
    const auto& config = gameRemoteConfig_;
    const double now = Now();
    return config.interEnabled && config.InterPlacements().HasPlacement(placement) &&
           now - lastInterDateTime >= config.interTimeoutAfterInter &&
           now - lastRewardedDateTime >= config.interTimeoutAfterReward &&
           now - startAppDateTime >= config.interTimeoutAfterOpenApp;
}

// No timeout applies to rewarded ads; their clock only holds back interstitials.
bool AdsService::RewardedAvailable(const std::string& placement) const
{
    return gameRemoteConfig_.rewardedEnabled &&
           gameRemoteConfig_.RewardedPlacements().HasPlacement(placement);
}

bool AdsService::BannerAvailable(const std::string& placement) const
{
    return gameRemoteConfig_.bannerEnabled && gameRemoteConfig_.BannerPlacements().HasPlacement(placement);
}

Engine::Async::Task<bool> AdsService::ShowInterstitialAwaitable(std::string placement)
{
    // Checked again here, so a refused request subscribes nothing and never reaches the adapter.
    if (!InterstitialAvailable(placement))
        co_return false;

    struct Show
    {
        Engine::Async::CompletionSource<bool> result;
        Token opened = 0;
        Token closed = 0;
        Token failed = 0;
    };
    // Shared because the handlers need the tokens and the result, and the tokens are filled in
    // only as each handler is added.
    auto show = std::make_shared<Show>();
    // Removes all three handlers, so that events of a later show cannot reach this one.
    const auto detach = [this, show]
    {
        adsAdapter_.InterstitialAdOpenEvent.Remove(show->opened);
        adsAdapter_.InterstitialAdCloseEvent.Remove(show->closed);
        adsAdapter_.InterstitialAdFailEvent.Remove(show->failed);
    };
    show->opened = adsAdapter_.InterstitialAdOpenEvent.Add(
        [this, placement]
        { gameAnalytics_.TrackAdAnalytics(Analytics::Events::InterstitialStart, placement); });
    show->closed = adsAdapter_.InterstitialAdCloseEvent.Add(
        [this, show, placement, detach]
        {
            detach();
            adsAdapter_.LoadInterstitial();
            // The interval starts at the close, not at the opening. A failed show leaves this
            // clock alone, so it does not delay the next attempt.
            lastInterDateTime = Now();
            gameAnalytics_.TrackAdAnalytics(Analytics::Events::InterstitialShow, placement);
            show->result.TrySetResult(true);
        });
    show->failed = adsAdapter_.InterstitialAdFailEvent.Add(
        [this, show, placement, detach](const std::string& error)
        {
            detach();
            const Analytics::EventParameters extra{{Analytics::Parameters::FailReason, error}};
            gameAnalytics_.TrackAdAnalytics(Analytics::Events::InterstitialFail, placement, &extra);
            show->result.TrySetResult(false);
        });
    // Loading is requested only when online, but the show is requested either way; the result then
    // comes from the close or fail event.
    if (!adsAdapter_.IsInterstitialReady() && IsOnline())
        adsAdapter_.LoadInterstitial();
    adsAdapter_.ShowInterstitial();
    co_return co_await show->result.GetTask();
}

// With keepRewarded the reward handler stays subscribed, so a reward that comes after the result
// is still recorded.
void AdsService::Detach(RewardedShow& show, bool keepRewarded)
{
    adsAdapter_.RewardedFailedEvent.Remove(show.failed);
    adsAdapter_.RewardedCloseEvent.Remove(show.closed);
    if (!keepRewarded && show.rewardAttached)
    {
        adsAdapter_.RewardedRewardedEvent.Remove(show.reward);
        show.rewardAttached = false;
    }
}

// Drops the last rewarded show completely, including a reward handler left behind by the grace
// period.
void AdsService::DetachLateReward()
{
    if (lateReward_)
        Detach(*lateReward_, false);
    lateReward_.reset();
}

Engine::Async::Task<bool> AdsService::ShowRewardedAwaitable(std::string placement)
{
    if (!RewardedAvailable(placement))
        co_return false;

    // A reward still pending from the show before belongs to that show only.
    DetachLateReward();
    auto show = std::make_shared<RewardedShow>();
    show->placement = placement;
    // Handlers hold the show weakly: it lives in this coroutine and in lateReward_.
    std::weak_ptr<RewardedShow> weak = show;
    show->failed = adsAdapter_.RewardedFailedEvent.Add(
        [this, weak](const std::string& error)
        {
            const auto current = weak.lock();
            if (!current)
                return;
            Engine::Log::Error(error);
            // A failed show gives up its reward handler too, so no reward is recorded for it
            // afterwards.
            Detach(*current, false);
            const Analytics::EventParameters extra{{Analytics::Parameters::FailReason, error}};
            gameAnalytics_.TrackAdAnalytics(Analytics::Events::RewardedFail, current->placement, &extra);
            current->result.TrySetResult(false);
        });
    // Closing does not settle the result; it only starts the grace period.
    show->closed = adsAdapter_.RewardedCloseEvent.Add(
        [this, weak]
        {
            if (const auto current = weak.lock())
                CompleteAfterGrace(this, current, alive_.Token()).Forget();
        });
    show->reward = adsAdapter_.RewardedRewardedEvent.Add(
        [this, weak]
        {
            const auto current = weak.lock();
            if (!current)
                return;
            // One reward per show: a reward later than the grace still sets the clock and is
            // reported, but cannot change the result any more.
            adsAdapter_.RewardedRewardedEvent.Remove(current->reward);
            current->rewardAttached = false;
            current->rewarded = true;
            lastRewardedDateTime = Now();
            gameAnalytics_.TrackAdAnalytics(Analytics::Events::RewardedShow, current->placement);
        });
    // Set before ShowRewarded, so the flag is already right if the adapter raises an event during
    // that call.
    show->rewardAttached = true;
    // Keeps the show alive once the coroutine has returned; otherwise the weak pointer would be
    // empty when a late reward arrives.
    lateReward_ = show;

    // The start is reported only if an ad is ready, while the show is requested regardless.
    if (adsAdapter_.IsRewardedAvailable())
        gameAnalytics_.TrackAdAnalytics(Analytics::Events::RewardedStart, placement);
    adsAdapter_.ShowRewarded();
    const bool result = co_await show->result.GetTask();
    co_return result;
}

// Static, with the service passed as a pointer and the show as a shared pointer, so the show lives
// through the delay. The token is the one the destructor cancels.
Engine::Async::Task<void> AdsService::CompleteAfterGrace(AdsService* self, std::shared_ptr<RewardedShow> show,
                                                         Engine::Async::CancellationToken token)
{
    // Delay takes seconds: a grace of 1500 ms, for example, would become 1.5.
    co_await Engine::Async::Delay(RewardGraceMs / 1000.0f, token);
    self->Detach(*show, true);
    // Read after the delay, so a reward before the close or within the grace gives true; without
    // one the result is false.
    show->result.TrySetResult(show->rewarded);
}

void AdsService::LoadBanner(const Sdk::Ads::BannerSize& size, Sdk::Ads::BannerPosition position)
{
    adsAdapter_.LoadBanner(size, position);
}

void AdsService::ShowBanner()
{
    adsAdapter_.ShowBanner();
}

void AdsService::HideBanner()
{
    adsAdapter_.HideBanner();
}

void AdsService::DestroyBanner()
{
    adsAdapter_.DestroyBanner();
}

} // namespace Ads
