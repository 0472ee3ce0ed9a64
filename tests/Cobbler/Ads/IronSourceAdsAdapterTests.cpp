/*
 * Runs the adapter against the SDK's mediation service, configured to load quickly and close its
 * ads by itself. Start wires the adapter's failure events into events_ and initialises it, and Run
 * steps the runtime so that loads, shows and callbacks can happen. The tests then look at the log,
 * the readiness flags and the events that came back.
 */
#include "Cobbler/Ads/IronSourceAdsAdapter.h"
#include "Engine/Core/SceneObject.h"
#include "Sdk/Ads/MediationService.h"
#include "Sdk/SdkFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace Ads;

class IronSourceAdsAdapterTest : public testing::Test, protected SdkTests::SdkFixture
{
protected:
    void Start(Sdk::Ads::MediationSettings settings)
    {
        // These two settings are forced on every test; other fields, such as the failure code,
        // stay as the caller set them.
        settings.loadLatencySeconds = 0.1;
        settings.autoClose = true;
        service_ = std::make_unique<Sdk::Ads::MediationService>(settings);
        adapter_ = std::make_unique<IronSourceAdsAdapter>("0a1b2c3d", "4e5f6a7b", *broadcaster_, *service_);
        // The handlers are added before Initialize so that no early failure is missed.
        adapter_->RewardedFailedEvent.Add([this](const std::string& error)
                                          { events_.push_back("rewarded " + error); });
        adapter_->InterstitialAdFailEvent.Add([this](const std::string& error)
                                              { events_.push_back("inter " + error); });
        adapter_->Initialize();
    }

    void Run(float seconds)
    {
        // There is no slack for rounding here, so a run may last one step longer than asked; the
        // tests need only enough time to pass.
        for (float t = 0.0f; t < seconds; t += 0.05f)
            runtime_.Step(0.05f);
    }

    TestSupport::LogCapture log_;
    Core::Controllers::MonoEventsBroadcaster* broadcaster_ =
        &Engine::SceneObject::Create("Broadcaster")->AddComponent<Core::Controllers::MonoEventsBroadcaster>();
    std::unique_ptr<Sdk::Ads::MediationService> service_;
    std::unique_ptr<IronSourceAdsAdapter> adapter_;
    std::vector<std::string> events_;
};

TEST_F(IronSourceAdsAdapterTest, StartsTheServiceInOrderAndLoadsTheFirstInterstitial)
{
    Start({});
    ASSERT_GE(log_.Lines().size(), 3u);
    EXPECT_NE(log_.Lines()[0].text.find("mediation started"), std::string::npos);
    EXPECT_NE(log_.Lines()[1].text.find("integration valid"), std::string::npos);
    EXPECT_EQ(log_.Lines().back().text, "Initialize IronSrc");
    // The second key given to the adapter must stay out of the log.
    EXPECT_FALSE(log_.Contains("4e5f6a7b"));
    Run(0.3f);
    EXPECT_TRUE(adapter_->IsInterstitialReady());
    EXPECT_TRUE(adapter_->IsRewardedAvailable());
}

TEST_F(IronSourceAdsAdapterTest, RewardedFailuresCarryCodeAndDescriptionInterstitialOnesTheDescription)
{
    Sdk::Ads::MediationSettings failing;
    failing.failureCode = 509;
    Start(failing);
    Run(0.3f);
    adapter_->ShowRewarded();
    adapter_->ShowInterstitial();
    Run(0.1f);
    EXPECT_EQ(events_, (std::vector<std::string>{"rewarded 509 : Show Fail - No ads to show",
                                                 "inter Show Fail - No ads to show"}));
}

TEST_F(IronSourceAdsAdapterTest, PauseAndResumeReachTheServiceAndHoldTheTestAd)
{
    Start({});
    int rewards = 0;
    adapter_->RewardedRewardedEvent.Add([&] { ++rewards; });
    Run(0.3f);
    adapter_->ShowRewarded();
    broadcaster_->ApplicationPause.Raise(true);
    // Ten seconds pass without a reward while paused, yet six are enough after the resume, so the
    // pause really holds the ad.
    Run(10.0f);
    EXPECT_EQ(rewards, 0);
    broadcaster_->ApplicationPause.Raise(false);
    Run(6.0f);
    EXPECT_EQ(rewards, 1);
}

} // namespace
