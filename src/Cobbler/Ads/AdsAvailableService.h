#pragma once

#include "Engine/Di/Ctor.h"

#include <string>

namespace Ads
{

class AdsService;

// The availability rules with the network's reachability in front, for callers that decide
// before asking.
class AdsAvailableService
{
public:
    using Dependencies = Engine::Di::Ctor<AdsService&>;
    explicit AdsAvailableService(AdsService& adsService);

    // True unless the device reports the internet as not reachable.
    bool HasConnection() const;
    bool IsRewardedAvailable(const std::string& placement) const;
    bool IsInterstitialAvailable(const std::string& placement) const;

private:
    AdsService& adsService_;
};

} // namespace Ads
