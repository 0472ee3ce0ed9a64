#include "Cobbler/Utility/VibrationControllerExtensions.h"

#include "Engine/Async/Delay.h"
#include "Engine/Async/TaskCanceled.h"
#include "QuorvelCommon/Vibration/VibrationController.h"

namespace Utility
{

std::shared_ptr<Engine::Async::CancellationSource> VibrationControllerExtensions::source;

Engine::Async::Task<void> VibrationControllerExtensions::PlayContinuousHaptics(
    Vibration::VibrationController& vibrationController, Vibration::HapticKind hapticType)
{
    if (IsPlaying())
        co_return;
    source = std::make_shared<Engine::Async::CancellationSource>();
    // The shared source is tested before each wait, not after it, so one more pulse can follow a
    // cancel.
    while (IsPlaying())
    {
        co_await Engine::Async::DelayGameTime(0.04f);
        vibrationController.PlayVibration(hapticType, true);
    }
}

void VibrationControllerExtensions::CancelHaptics(Vibration::VibrationController&)
{
    if (source)
        source->Cancel();
    source.reset();
}

bool VibrationControllerExtensions::IsPlaying()
{
    return source && !source->IsCancellationRequested();
}

} // namespace Utility
