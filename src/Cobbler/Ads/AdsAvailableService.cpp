/*
 * Puts a reachability check in front of the ads service's own availability rules, which do not
 * look at the network.
 */
#include "Cobbler/Ads/AdsAvailableService.h"

#include "Cobbler/Ads/AdsService.h"
#include "Engine/Core/Application.h"

namespace Ads
{

AdsAvailableService::AdsAvailableService(AdsService& adsService) : adsService_(adsService) {}

bool AdsAvailableService::HasConnection() const
{
    return Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

bool AdsAvailableService::IsRewardedAvailable(const std::string& placement) const
{
    // When offline, the answer is false without the ads service being asked.
    return HasConnection() && adsService_.RewardedAvailable(placement);
}

bool AdsAvailableService::IsInterstitialAvailable(const std::string& placement) const
{
    return HasConnection() && adsService_.InterstitialAvailable(placement);
}

} // namespace Ads
