#pragma once

#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/IInitializable.h"

#include <string>

namespace RemoteConfig
{
class GameRemoteConfig;
}

namespace Ads
{

class AdsAvailableService;
class AdsService;

// The command line's --ad-test: once the remote values are in, logs the availability at a
// placement and shows a rewarded ad there (else an interstitial), logging its result, so that a
// headless run or a bot can walk the whole ad path.
class AdsSelfTest : public Engine::Di::IInitializable
{
public:
    using Dependencies = Engine::Di::Ctor<std::string, bool, AdsService&, AdsAvailableService&,
                                          RemoteConfig::GameRemoteConfig&>;
    // With waitForServerValues it starts after the first server update, else after a second.
    AdsSelfTest(std::string placement, bool waitForServerValues, AdsService& adsService,
                AdsAvailableService& adsAvailableService, RemoteConfig::GameRemoteConfig& gameRemoteConfig);
    ~AdsSelfTest() override;
    AdsSelfTest(const AdsSelfTest&) = delete;
    AdsSelfTest& operator=(const AdsSelfTest&) = delete;

    void Initialize() override;

private:
    static Engine::Async::Task<void> Run(AdsSelfTest* self, Engine::Async::CancellationToken token);
    void OnRemoteUpdated(bool fromServer);

    std::string placement_;
    bool waitForServerValues_;
    AdsService& adsService_;
    AdsAvailableService& adsAvailableService_;
    RemoteConfig::GameRemoteConfig& gameRemoteConfig_;
    bool started_ = false;
    Engine::Async::CancellationSource alive_;
};

} // namespace Ads
