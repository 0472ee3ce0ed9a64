#pragma once

#include "Cobbler/Analytics/EventParameters.h"
#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Di/Ctor.h"

#include <string>

namespace QuorvelCommon::SaveSystem
{
class DataContainer;
}
namespace Sdk::Analytics
{
class AppsFlyer;
}

namespace Analytics
{

class IAnalyticsService;

// The game's own events: the install event once per installation, and the advertising events.
class GameAnalytics
{
public:
    using Dependencies = Engine::Di::Ctor<IAnalyticsService&, QuorvelCommon::SaveSystem::DataContainer&,
                                          Sdk::Analytics::AppsFlyer&>;
    GameAnalytics(IAnalyticsService& analyticsService,
                  QuorvelCommon::SaveSystem::DataContainer& dataContainer,
                  Sdk::Analytics::AppsFlyer& appsFlyer);
    ~GameAnalytics();
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;

    void Init();
    // Started and not awaited: after delayMs, sends "bi_install" unless the record says it went out.
    void TrackInstall();
    // "placement" first, then the extra parameters in their order.
    void TrackAdAnalytics(const std::string& eventName, const std::string& placement,
                          const EventParameters* additionalParameters = nullptr);
    // Called at every level start; sends nothing.
    void StartLevel() {}

    static constexpr int delayMs = 3000;

private:
    static Engine::Async::Task<void> TrackInstallAfterDelay(GameAnalytics* self,
                                                            Engine::Async::CancellationToken token);

    IAnalyticsService& analyticsService_;
    QuorvelCommon::SaveSystem::DataContainer& dataContainer_;
    Sdk::Analytics::AppsFlyer& appsFlyer_;
    Engine::Async::CancellationSource alive_;
};

} // namespace Analytics
