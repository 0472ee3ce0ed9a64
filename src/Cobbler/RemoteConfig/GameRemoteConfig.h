#pragma once

#include "Cobbler/Ads/AdPlacements.h"
#include "Cobbler/RemoteConfig/BaseRemoteConfig.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace RemoteConfig
{

// The game's remote-tunable values, with their defaults from the settings asset
// "Common/GameRemoteSO". Consumers read the fields on every use, so a later update applies at once.
class GameRemoteConfig : public BaseRemoteConfig
{
public:
    static constexpr const char* AssetName = "Common/GameRemoteSO";

    std::string minimalAppVersion = "0.0.0";
    // Inter
    std::int32_t interTimeoutAfterInter = 0;
    std::int32_t interTimeoutAfterReward = 0;
    std::int32_t interTimeoutAfterOpenApp = 0;
    std::string interPlacements;
    std::int32_t interMinLevel = 0;
    bool interEnabled = false;
    // Reward
    std::string rewardedPlacements;
    bool rewardedEnabled = false;
    // Banner
    std::string bannerPlacements;
    std::int32_t bannerMinLevel = 0;
    bool bannerEnabled = false;

    const Ads::AdPlacements& InterPlacements() const { return interPlacements_; }
    const Ads::AdPlacements& RewardedPlacements() const { return rewardedPlacements_; }
    const Ads::AdPlacements& BannerPlacements() const { return bannerPlacements_; }

protected:
    void DeclareRemoteFields(RemoteFieldNames& fields) override;
    // Parses the three placement lists; a list that does not parse is logged and the one before
    // it stays.
    void OnUpdatedCalled() override;

private:
    Ads::AdPlacements interPlacements_;
    Ads::AdPlacements rewardedPlacements_;
    Ads::AdPlacements bannerPlacements_;
};

void from_json(const nlohmann::ordered_json& json, GameRemoteConfig& config);

} // namespace RemoteConfig
