/*
 * Fills the game's ad and version settings from two sources and turns their placement texts into
 * usable lists. DeclareRemoteFields binds server keys to the public fields, and from_json fills
 * the same fields from JSON under other names. Both leave the placements as raw text.
 * OnUpdatedCalled parses that text into the lists the getters return, so it has to run after the
 * text fields change.
 */
#include "Cobbler/RemoteConfig/GameRemoteConfig.h"

#include "Engine/Core/Log.h"

namespace RemoteConfig
{
namespace
{
// An empty text clears the list, while a malformed one keeps the last list that parsed. The key
// only serves the log message.
void Parse(const char* key, const std::string& text, Ads::AdPlacements& placements)
{
    if (text.empty())
    {
        placements = {};
        return;
    }
    try
    {
        // A throw comes before the assignment, so a bad text can't leave a half-filled list.
        placements = Ads::AdPlacements::Parse(text);
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error(std::string("Remote config: \"") + key + "\" is not a placement list (" +
                           error.what() + "); the previous list stays");
    }
}
} // namespace

// Each Add stores the field's address, so this object must stay in place while the list is in use.
// The keys don't follow the field names: "ad_interstitial_mintime" sets interTimeoutAfterOpenApp.
void GameRemoteConfig::DeclareRemoteFields(RemoteFieldNames& fields)
{
    fields.Add("minimal_app_version", minimalAppVersion);
    fields.Add("ad_inter_timeout", interTimeoutAfterInter);
    fields.Add("ad_reward_timeout", interTimeoutAfterReward);
    fields.Add("ad_interstitial_mintime", interTimeoutAfterOpenApp);
    fields.Add("ad_inter_placements", interPlacements);
    fields.Add("ad_interstitial_minlevel", interMinLevel);
    fields.Add("ad_inter_enabled", interEnabled);
    fields.Add("ad_rewarded_placements", rewardedPlacements);
    fields.Add("ad_rewarded_enabled", rewardedEnabled);
    fields.Add("ad_banner_placements", bannerPlacements);
    fields.Add("ad_banner_minlevel", bannerMinLevel);
    fields.Add("ad_banner_enabled", bannerEnabled);
}

void GameRemoteConfig::OnUpdatedCalled()
{
    Parse("ad_inter_placements", interPlacements, interPlacements_);
    Parse("ad_rewarded_placements", rewardedPlacements, rewardedPlacements_);
    Parse("ad_banner_placements", bannerPlacements, bannerPlacements_);
}

// The current value is the fallback, so a missing key leaves its field alone: JSON with only
// "interMinLevel": 5 changes that one field. Text where a number is expected throws.
void from_json(const nlohmann::ordered_json& json, GameRemoteConfig& config)
{
    config.requeryAttemptsCount = json.value("requeryAttemptsCount", config.requeryAttemptsCount);
    config.exponentialBackoffCoefficient =
        json.value("exponentialBackoffCoefficient", config.exponentialBackoffCoefficient);
    config.minimalAppVersion = json.value("minimalAppVersion", config.minimalAppVersion);
    config.interTimeoutAfterInter = json.value("interTimeoutAfterInter", config.interTimeoutAfterInter);
    config.interTimeoutAfterReward = json.value("interTimeoutAfterReward", config.interTimeoutAfterReward);
    config.interTimeoutAfterOpenApp = json.value("interTimeoutAfterOpenApp", config.interTimeoutAfterOpenApp);
    config.interPlacements = json.value("interPlacements", config.interPlacements);
    config.interMinLevel = json.value("interMinLevel", config.interMinLevel);
    config.interEnabled = json.value("interEnabled", config.interEnabled);
    config.rewardedPlacements = json.value("rewardedPlacements", config.rewardedPlacements);
    config.rewardedEnabled = json.value("rewardedEnabled", config.rewardedEnabled);
    config.bannerPlacements = json.value("bannerPlacements", config.bannerPlacements);
    config.bannerMinLevel = json.value("bannerMinLevel", config.bannerMinLevel);
    config.bannerEnabled = json.value("bannerEnabled", config.bannerEnabled);
}

} // namespace RemoteConfig
