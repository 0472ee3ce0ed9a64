/*
 * Ties application start, focus changes and shutdown to analytics and to saving the player's data.
 */
#include "Cobbler/Core/Controllers/AppController.h"

#include "Cobbler/Analytics/GameAnalytics.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"

namespace Core::Controllers
{

AppController::AppController(MonoEventsBroadcaster& monoEventsBroadcaster,
                             QuorvelCommon::SaveSystem::DataContainer& dataContainer,
                             Analytics::GameAnalytics& gameAnalytics)
    : monoEventsBroadcaster_(&monoEventsBroadcaster), dataContainer_(dataContainer),
      gameAnalytics_(gameAnalytics)
{
}

void AppController::Initialize()
{
    // The broadcaster is held through a checked handle, and analytics start even when it is gone.
    if (auto* broadcaster = monoEventsBroadcaster_.Get())
        broadcaster->ApplicationFocus.Add(this, &AppController::OnApplicationFocus);
    gameAnalytics_.Init();
    // Follows Init, so the networks have been told to start before the install event is tracked.
    gameAnalytics_.TrackInstall();
}

void AppController::Dispose()
{
    if (auto* broadcaster = monoEventsBroadcaster_.Get())
        broadcaster->ApplicationFocus.Remove(this, &AppController::OnApplicationFocus);
    // Outside the broadcaster check, so the data is saved even if the broadcaster went first.
    dataContainer_.Save();
}

void AppController::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus)
        dataContainer_.Save();
}

} // namespace Core::Controllers
