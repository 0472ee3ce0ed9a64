#include "Cobbler/Core/Controllers/AppController.h"

#include "QuorvelCommon/SaveSystem/DataContainer.h"

namespace Core::Controllers
{

AppController::AppController(MonoEventsBroadcaster& monoEventsBroadcaster,
                             QuorvelCommon::SaveSystem::DataContainer& dataContainer)
    : monoEventsBroadcaster_(&monoEventsBroadcaster), dataContainer_(dataContainer)
{
}

void AppController::Initialize()
{
    if (auto* broadcaster = monoEventsBroadcaster_.Get())
        broadcaster->ApplicationFocus.Add(this, &AppController::OnApplicationFocus);
}

void AppController::Dispose()
{
    if (auto* broadcaster = monoEventsBroadcaster_.Get())
        broadcaster->ApplicationFocus.Remove(this, &AppController::OnApplicationFocus);
    dataContainer_.Save();
}

void AppController::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus)
        dataContainer_.Save();
}

} // namespace Core::Controllers
