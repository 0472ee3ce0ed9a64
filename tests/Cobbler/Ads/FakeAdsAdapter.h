#pragma once

#include "Cobbler/Ads/IAdsAdapter.h"

#include <string>
#include <vector>

namespace CobblerTests
{

// An ad network the test drives: it records the calls and says what is ready; the test raises
// the network's callbacks itself.
class FakeAdsAdapter : public Ads::IAdsAdapter
{
public:
    void Initialize() override { ++initializations; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool IsRewardedAvailable() const override { return rewardedAvailable; }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    void ShowRewarded() override { calls.push_back("ShowRewarded"); }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    void LoadBanner(const Sdk::Ads::BannerSize&, Sdk::Ads::BannerPosition) override
    {
        calls.push_back("LoadBanner");
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}

    int initializations = 0;
    bool interstitialReady = true;
    bool rewardedAvailable = true;
    std::vector<std::string> calls;
};

} // namespace CobblerTests
