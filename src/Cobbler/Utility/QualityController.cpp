/*
 * Asks the device check once, on initialisation, and sets the application's target frame rate from
 * the answer.
 */
#include "Cobbler/Utility/QualityController.h"

#include "Engine/Core/Application.h"
#include "QuorvelCommon/Utils/IsDeviceWeakChecker.h"

namespace Utility
{

void QualityController::Initialize()
{
    Engine::Application::SetTargetFrameRate(::IsDeviceWeakChecker::IsDeviceWeak() ? 30 : 60);
}

} // namespace Utility
