/*
 * Ad formats listed for MediationService::Init, which acts on RewardedVideo alone.
 */
#pragma once

namespace Sdk::Ads
{

enum class AdUnit
{
    RewardedVideo,
    Banner,
    Interstitial,
};

} // namespace Sdk::Ads
