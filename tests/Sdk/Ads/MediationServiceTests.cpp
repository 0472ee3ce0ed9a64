/*
 * Plays rewarded videos in simulated time and compares the order of the callbacks with an expected
 * list. Start builds a service with short fixed timings and turns its events into lines of text in
 * calls_, and Run advances the shared runtime so that loading and watching can finish. A test that
 * uses service_ calls Start first, since the pointer is null until then.
 */
#include "Engine/Core/SceneObject.h"
#include "Sdk/Ads/MediationService.h"
#include "Sdk/SdkFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace Sdk::Ads;

class MediationServiceTest : public testing::Test, protected SdkTests::SdkFixture
{
protected:
    void Start(MediationSettings settings)
    {
        settings.loadLatencySeconds = 0.5;
        settings.rewardedWatchSeconds = 2.0;
        settings.interstitialCountdownSeconds = 1.0;
        settings.autoClose = true;
        // A second Start in one test replaces the service but leaves calls_ as it is, so the test
        // clears the list itself.
        service_ = std::make_unique<MediationService>(settings);
        service_->OnRewardedVideoAdRewarded.Add([this](std::string placement)
                                                     { calls_.push_back("rewarded " + placement); });
        service_->OnRewardedVideoAdClosed.Add([this] { calls_.push_back("closed"); });
        service_->OnRewardedVideoAdShowFailed.Add(
            [this](MediationError error)
            { calls_.push_back("failed " + std::to_string(error.code) + " " + error.description); });
        service_->OnRewardedVideoAvailabilityChanged.Add(
            [this](bool available) { calls_.push_back(available ? "available" : "unavailable"); });
        service_->Init("0a1b2c3d", {AdUnit::RewardedVideo, AdUnit::Banner, AdUnit::Interstitial});
    }

    void Run(float seconds)
    {
        // Small steps let timers expire in order; Run(0.7f) gets past the 0.5 s load latency with
        // some room for rounding.
        for (float t = 0.0f; t < seconds; t += 0.1f)
            runtime_.Step(0.1f);
    }

    TestSupport::LogCapture log_;
    std::unique_ptr<MediationService> service_;
    std::vector<std::string> calls_;
};

TEST_F(MediationServiceTest, RewardedVideoPaysAfterItsWatchTimeThenCloses)
{
    Start({});
    EXPECT_FALSE(service_->IsRewardedVideoAvailable());
    Run(0.7f);
    ASSERT_TRUE(service_->IsRewardedVideoAvailable());
    service_->ShowRewardedVideo();
    // 1.5 s is short of the 2 s watch time, so nothing is paid yet; the next 0.6 s brings the
    // total to about 2.1 s.
    Run(1.5f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"available", "unavailable"}));
    Run(0.6f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"available", "unavailable", "rewarded DefaultRewardedVideo",
                                                "closed"}));
    // The next video loads by itself.
    Run(1.0f);
    EXPECT_TRUE(service_->IsRewardedVideoAvailable());
}

TEST_F(MediationServiceTest, ConfiguredFailuresAndMissingFillFailTheShowWithTheirCode)
{
    MediationSettings failing;
    failing.failureCode = 509;
    Start(failing);
    Run(0.7f);
    service_->ShowRewardedVideo();
    Run(0.2f);
    EXPECT_EQ(calls_.back(), "failed 509 Show Fail - No ads to show");

    calls_.clear();
    MediationSettings empty;
    // With a fill rate of 0 no video arrives even after 3 s, and the show fails with 509 although
    // no failureCode is set here.
    empty.fillRate = 0.0;
    Start(empty);
    Run(3.0f);
    EXPECT_FALSE(service_->IsRewardedVideoAvailable());
    service_->ShowRewardedVideo();
    Run(0.2f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"failed 509 Show Fail - No ads to show"}));
}

TEST_F(MediationServiceTest, TheApplicationKeyIsCheckedButNeverLogged)
{
    MediationService service{MediationSettings{}};
    service.Init("secret-key-value", {AdUnit::Interstitial});
    EXPECT_TRUE(log_.ContainsError("not 8 hexadecimal characters"));
    EXPECT_FALSE(log_.Contains("secret-key-value"));
}

} // namespace
