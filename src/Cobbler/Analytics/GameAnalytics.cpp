/*
 * Builds the parameters for install and ad events and passes both kinds to the analytics service.
 * Ad events go out within the call, while the install event waits in a coroutine that nobody
 * awaits and that is tied to this object's life by alive_.
 */
#include "Cobbler/Analytics/GameAnalytics.h"

#include "Cobbler/Analytics/Events.h"
#include "Cobbler/Analytics/IAnalyticsService.h"
#include "Cobbler/Analytics/Parameters.h"
#include "Cobbler/Core/Data/AnalyticsData.h"
#include "Engine/Async/Delay.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "Sdk/Analytics/AppsFlyer.h"

namespace Analytics
{

GameAnalytics::GameAnalytics(IAnalyticsService& analyticsService,
                             QuorvelCommon::SaveSystem::DataContainer& dataContainer,
                             Sdk::Analytics::AppsFlyer& appsFlyer)
    : analyticsService_(analyticsService), dataContainer_(dataContainer), appsFlyer_(appsFlyer)
{
}

GameAnalytics::~GameAnalytics()
{
    // The waiting install coroutine holds a raw pointer to this object, so its wait is cancelled
    // here.
    alive_.Cancel();
}

void GameAnalytics::Init()
{
    analyticsService_.Init();
}

void GameAnalytics::TrackInstall()
{
    TrackInstallAfterDelay(this, alive_.Token()).Forget();
}

Engine::Async::Task<void> GameAnalytics::TrackInstallAfterDelay(GameAnalytics* self,
                                                                Engine::Async::CancellationToken token)
{
    // The delay is given in seconds: 3000 / 1000.0f is 3.
    co_await Engine::Async::Delay(delayMs / 1000.0f, token);
    auto& data = self->dataContainer_.GetData<Core::Data::AnalyticsData>();
    // Checked after the wait, so the decision uses the record as it stands at sending time.
    if (data.IsInstallTracked())
        co_return;
    // The sending is handed to the saved record as a callback, and the device id is read only when
    // that runs.
    data.TrackInstall(
        [self]
        {
            EventParameters parameters{{Parameters::AppsflyerDeviceId, self->appsFlyer_.GetAppsFlyerId()}};
            self->analyticsService_.Track(Events::Install, &parameters);
        });
}

void GameAnalytics::TrackAdAnalytics(const std::string& eventName, const std::string& placement,
                                     const EventParameters* additionalParameters)
{
    EventParameters parameters{{Parameters::Placement, placement}};
    // Copied into a local set, so the common parameters that Track adds in place do not reach the
    // caller's object. An extra named like the placement replaces its value but keeps first
    // position.
    if (additionalParameters != nullptr)
        for (const auto& [name, value] : *additionalParameters)
            parameters.Set(name, value);
    analyticsService_.Track(eventName, &parameters);
}

} // namespace Analytics
