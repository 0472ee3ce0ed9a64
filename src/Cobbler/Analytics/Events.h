/*
 * Fixes the exact names under which events reach the analytics networks. Each ad format has a
 * start, a fail and a show name, and editing a string renames that event for its receivers.
 */
#pragma once

namespace Analytics
{

// The events that leave the game.
struct Events
{
    static constexpr const char* Install = "bi_install";
    static constexpr const char* InterstitialStart = "ad-interstitial_start";
    static constexpr const char* InterstitialFail = "ad-interstitial_fail";
    static constexpr const char* InterstitialShow = "ad-interstitial_show";
    static constexpr const char* RewardedStart = "ad-rewarded_start";
    static constexpr const char* RewardedFail = "ad-rewarded_fail";
    static constexpr const char* RewardedShow = "ad-rewarded_show";
};

} // namespace Analytics
