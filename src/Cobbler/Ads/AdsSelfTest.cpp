/*
 * Runs one pass through the ad path and logs each step. Initialize either starts the pass directly
 * or subscribes to remote configuration updates and lets the first one from the server start it.
 * The pass waits a second, asks for both kinds of availability, then shows at most one ad and
 * waits for its result.
 */
#include "Cobbler/Ads/AdsSelfTest.h"

#include "Cobbler/Ads/AdsAvailableService.h"
#include "Cobbler/Ads/AdsService.h"
#include "Cobbler/RemoteConfig/GameRemoteConfig.h"
#include "Engine/Async/Delay.h"
#include "Engine/Core/Log.h"

namespace Ads
{
namespace
{
std::string Text(bool value)
{
    return value ? "true" : "false";
}
} // namespace

AdsSelfTest::AdsSelfTest(std::string placement, bool waitForServerValues, AdsService& adsService,
                         AdsAvailableService& adsAvailableService,
                         RemoteConfig::GameRemoteConfig& gameRemoteConfig)
    : placement_(std::move(placement)), waitForServerValues_(waitForServerValues), adsService_(adsService),
      adsAvailableService_(adsAvailableService), gameRemoteConfig_(gameRemoteConfig)
{
}

AdsSelfTest::~AdsSelfTest()
{
    // Cancels the token that the pass's opening delay waits on.
    alive_.Cancel();
    // The configuration service is only referenced here, so the handler must not stay registered
    // with a destroyed object.
    gameRemoteConfig_.OnUpdated.Remove(this, &AdsSelfTest::OnRemoteUpdated);
}

void AdsSelfTest::Initialize()
{
    if (waitForServerValues_)
        gameRemoteConfig_.OnUpdated.Add(this, &AdsSelfTest::OnRemoteUpdated);
    else
        Run(this, alive_.Token()).Forget();
}

void AdsSelfTest::OnRemoteUpdated(bool fromServer)
{
    // Updates that did not come from the server are ignored, and so are later server updates: the
    // test runs once.
    if (!fromServer || started_)
        return;
    started_ = true;
    Run(this, alive_.Token()).Forget();
}

Engine::Async::Task<void> AdsSelfTest::Run(AdsSelfTest* self, Engine::Async::CancellationToken token)
{
    // Time for the ad network to load its first video.
    co_await Engine::Async::DelayGameTime(1.0f, token);
    // Both answers are taken before any ad is shown, so the log reflects the state before the show
    // changes the timeouts.
    const std::string& placement = self->placement_;
    const bool rewarded = self->adsAvailableService_.IsRewardedAvailable(placement);
    const bool interstitial = self->adsAvailableService_.IsInterstitialAvailable(placement);
    Engine::Log::Info("Ads test: IsRewardedAvailable(\"" + placement + "\") = " + Text(rewarded));
    Engine::Log::Info("Ads test: IsInterstitialAvailable(\"" + placement + "\") = " + Text(interstitial));
    // The rewarded ad wins when both are available; with neither, the pass ends after the two
    // availability lines.
    if (rewarded)
    {
        const bool result = co_await self->adsService_.ShowRewardedAwaitable(placement);
        Engine::Log::Info("Ads test: rewarded ad at \"" + placement + "\" completed " + Text(result));
    }
    else if (interstitial)
    {
        const bool result = co_await self->adsService_.ShowInterstitialAwaitable(placement);
        Engine::Log::Info("Ads test: interstitial at \"" + placement + "\" completed " + Text(result));
    }
}

} // namespace Ads
