/*
 * Checks when ads may be shown and how a show ends, with the test playing the ad network's part. A
 * test sets the config, calls Initialize, starts a show and gets back a task that stays open until
 * one of the fake adapter's events is raised. The service's requests are then read from
 * adapter_.calls and its reports from analytics_.events. Wait steps the runtime, so cooldowns and
 * the grace period for a reward run on simulated seconds.
 */
#include "Cobbler/Ads/AdsAvailableService.h"
#include "Cobbler/Ads/AdsService.h"
#include "Cobbler/Ads/FakeAdsAdapter.h"
#include "Cobbler/Ads/TestRemoteConfig.h"
#include "Cobbler/Analytics/GameAnalytics.h"
#include "Cobbler/Analytics/RecordingNetwork.h"
#include "Cobbler/Core/Data/AnalyticsData.h"
#include "Engine/Core/Application.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "Sdk/Analytics/AppsFlyer.h"
#include "Sdk/SdkFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace Ads;

using CobblerTests::FakeAdsAdapter;
using CobblerTests::TestRemoteConfig;

// Field order matters: service_ is built from adapter_, config_ and gameAnalytics_, and
// gameAnalytics_ from analytics_, data_ and appsFlyer_, so each is declared after what it takes.
// data_ needs folder_, which comes from the SdkFixture base and so exists before the fields.
class AdsServiceTest : public testing::Test, protected SdkTests::SdkFixture
{
protected:
    AdsServiceTest() { data_.RegisterSaveable(std::make_unique<Core::Data::AnalyticsData>()); }
    ~AdsServiceTest() override
    {
        // Reachability is static state that outlives the fixture, so a test that cut the
        // connection would otherwise affect the next one.
        Engine::Application::SetInternetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    void Wait(float seconds)
    {
        // The small slack keeps rounding in the summed t from adding a step: 0.1 seconds takes two
        // steps of 0.05.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            runtime_.Step(0.05f);
    }

    template <class T> T Await(Engine::Async::Task<T>& task)
    {
        // Does not wait. The task must already be complete, and an open one fails the test and
        // yields T{} instead of asking for a result that is not there.
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.GetResult() : T{};
    }

    std::string Placement(std::size_t event) const
    {
        return std::get<std::string>(*analytics_.events.at(event).parameters.Find("placement"));
    }

    TestSupport::LogCapture log_;
    QuorvelCommon::SaveSystem::DataContainer data_{folder_.Path()};
    Sdk::Analytics::AppsFlyer appsFlyer_;
    CobblerTests::RecordingNetwork analytics_;
    Analytics::GameAnalytics gameAnalytics_{analytics_, data_, appsFlyer_};
    TestRemoteConfig config_;
    FakeAdsAdapter adapter_;
    AdsService service_{adapter_, config_, gameAnalytics_};
};

TEST_F(AdsServiceTest, FirstInterstitialIsAllowedWhateverTheCooldownsAndTheStartWaitBlocksIt)
{
    // Huge cooldowns do not matter yet, because they count from an earlier ad and none has been
    // shown.
    config_.interTimeoutAfterInter = 1000000;
    config_.interTimeoutAfterReward = 1000000;
    service_.Initialize();
    EXPECT_EQ(adapter_.initializations, 1);
    EXPECT_TRUE(service_.InterstitialAvailable("main_screen"));

    // Changed after Initialize and still obeyed, so the service reads this wait at each query. The
    // 29.9 and 0.1 second waits below bracket the limit of 30.
    config_.interTimeoutAfterOpenApp = 30;
    EXPECT_FALSE(service_.InterstitialAvailable("main_screen"));
    Wait(29.9f);
    EXPECT_FALSE(service_.InterstitialAvailable("main_screen"));
    Wait(0.1f);
    EXPECT_TRUE(service_.InterstitialAvailable("main_screen"));
}

TEST_F(AdsServiceTest, PlacementsMatchExactlyAndAnEmptyListOrASwitchTurnsAKindOff)
{
    service_.Initialize();
    EXPECT_FALSE(service_.InterstitialAvailable("Main_Screen"));
    EXPECT_FALSE(service_.RewardedAvailable("main_screen"));
    EXPECT_TRUE(service_.RewardedAvailable("restart_screen"));

    // The placements are JSON text, so UpdateFields must run before the service sees the new list.
    // The interEnabled switch further down takes effect without it.
    config_.rewardedPlacements = R"({"value": []})";
    config_.UpdateFields(false);
    for (const char* placement : {"main_screen", "victory_screen", "restart_screen"})
        EXPECT_FALSE(service_.RewardedAvailable(placement)) << placement;

    config_.interEnabled = false;
    EXPECT_FALSE(service_.InterstitialAvailable("main_screen"));
    EXPECT_FALSE(service_.BannerAvailable("main_screen"));

    // A refused show completes at once with false, and neither the adapter nor analytics hears of
    // it.
    auto refused = service_.ShowRewardedAwaitable("victory_screen");
    EXPECT_FALSE(Await(refused));
    EXPECT_TRUE(adapter_.calls.empty());
    EXPECT_TRUE(analytics_.events.empty());
}

TEST_F(AdsServiceTest, InterstitialCompletesTrueOnCloseStartsItsCooldownAndPreparesTheNext)
{
    config_.interTimeoutAfterInter = 10;
    service_.Initialize();
    // With nothing ready, the show has to request a load before it asks the adapter to show.
    adapter_.interstitialReady = false;
    auto show = service_.ShowInterstitialAwaitable("main_screen");
    EXPECT_EQ(adapter_.calls, (std::vector<std::string>{"LoadInterstitial", "ShowInterstitial"}));
    adapter_.InterstitialAdOpenEvent.Raise();
    EXPECT_FALSE(show.IsCompleted());
    adapter_.InterstitialAdCloseEvent.Raise();
    EXPECT_TRUE(Await(show));
    EXPECT_EQ(adapter_.calls.back(), "LoadInterstitial");
    EXPECT_EQ(analytics_.Names(),
              (std::vector<std::string>{"ad-interstitial_start", "ad-interstitial_show"}));
    EXPECT_EQ(Placement(1), "main_screen");
    EXPECT_FALSE(service_.InterstitialAvailable("main_screen"));
    Wait(10.0f);
    EXPECT_TRUE(service_.InterstitialAvailable("main_screen"));

    // A later close belongs to no show any more.
    adapter_.InterstitialAdCloseEvent.Raise();
    EXPECT_EQ(analytics_.events.size(), 2u);
}

TEST_F(AdsServiceTest, InterstitialFailureReportsTheReasonAndCompletesFalse)
{
    service_.Initialize();
    auto show = service_.ShowInterstitialAwaitable("main_screen");
    adapter_.InterstitialAdFailEvent.Raise("Show Fail - No ads to show");
    EXPECT_FALSE(Await(show));
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"ad-interstitial_fail"}));
    EXPECT_EQ(std::get<std::string>(*analytics_.events[0].parameters.Find("fail_reason")),
              "Show Fail - No ads to show");
}

TEST_F(AdsServiceTest, ARewardWithinTheGraceAfterTheCloseCountsAndALaterOneDoesNot)
{
    struct Case
    {
        float rewardAfterClose;
        bool expected;
    };
    // Both cases share one fixture, so recorded events are cleared at the start of each pass and
    // the cooldown is run out at its end.
    for (const Case c : {Case{0.5f, true}, Case{1.5f, false}})
    {
        config_.interTimeoutAfterReward = 100;
        service_.Initialize();
        analytics_.events.clear();
        auto show = service_.ShowRewardedAwaitable("victory_screen");
        EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"ad-rewarded_start"}));
        adapter_.RewardedCloseEvent.Raise();
        Wait(c.rewardAfterClose);
        adapter_.RewardedRewardedEvent.Raise();
        // The task is read only after the grace period has surely passed: 1.5 seconds after the
        // close in the first case, 2.5 in the second.
        Wait(1.0f);
        EXPECT_EQ(Await(show), c.expected) << c.rewardAfterClose;
        // Either way the reward sets its clock and is reported, once.
        adapter_.RewardedRewardedEvent.Raise();
        EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"ad-rewarded_start", "ad-rewarded_show"}));
        EXPECT_EQ(Placement(1), "victory_screen");
        EXPECT_FALSE(service_.InterstitialAvailable("main_screen"));
        // Uses up the 100 second cooldown set by the reward, so it does not reach into the next
        // pass.
        Wait(100.0f);
    }
}

TEST_F(AdsServiceTest, RewardedFailureIsLoggedReportedAndFalseAndNoStartWithoutAVideo)
{
    service_.Initialize();
    // The adapter is still asked to show without a video, but no start event is sent, which leaves
    // the failure as the only report.
    adapter_.rewardedAvailable = false;
    auto show = service_.ShowRewardedAwaitable("restart_screen");
    EXPECT_EQ(adapter_.calls, (std::vector<std::string>{"ShowRewarded"}));
    adapter_.RewardedFailedEvent.Raise("509 : Show Fail - No ads to show");
    EXPECT_FALSE(Await(show));
    EXPECT_TRUE(log_.ContainsError("509 : Show Fail - No ads to show"));
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"ad-rewarded_fail"}));
    EXPECT_EQ(std::get<std::string>(*analytics_.events[0].parameters.Find("fail_reason")),
              "509 : Show Fail - No ads to show");
    // Nothing of that show is listening any more.
    adapter_.RewardedCloseEvent.Raise();
    adapter_.RewardedRewardedEvent.Raise();
    Wait(1.5f);
    EXPECT_EQ(analytics_.events.size(), 1u);
}

TEST_F(AdsServiceTest, WithoutAConnectionTheAvailabilityServiceSaysNoButTheShowItselfDoesNotCheck)
{
    service_.Initialize();
    AdsAvailableService available(service_);
    EXPECT_TRUE(available.IsRewardedAvailable("restart_screen"));
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(available.HasConnection());
    EXPECT_FALSE(available.IsRewardedAvailable("restart_screen"));
    EXPECT_FALSE(available.IsInterstitialAvailable("main_screen"));
    // The connection is checked by AdsAvailableService alone; the service beneath it still says
    // yes and passes the show on to the adapter.
    EXPECT_TRUE(service_.RewardedAvailable("restart_screen"));
    auto show = service_.ShowRewardedAwaitable("restart_screen");
    EXPECT_EQ(adapter_.calls, (std::vector<std::string>{"ShowRewarded"}));
}

} // namespace
