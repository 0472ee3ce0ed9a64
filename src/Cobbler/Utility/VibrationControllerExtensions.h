#pragma once

#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/Task.h"
#include "QuorvelCommon/Vibration/HapticKind.h"

#include <memory>

namespace Vibration
{
class VibrationController;
}

namespace Utility
{

// A continuous haptic: one pulse every 0.04 s until cancelled. One shared source serves the whole
// game, so a second start while a pulse runs changes nothing, whatever its kind.
class VibrationControllerExtensions
{
public:
    static Engine::Async::Task<void> PlayContinuousHaptics(Vibration::VibrationController& vibrationController,
                                                           Vibration::HapticKind hapticType);
    static void CancelHaptics(Vibration::VibrationController& vibrationController);
    static bool IsPlaying();

private:
    static std::shared_ptr<Engine::Async::CancellationSource> source;
};

} // namespace Utility
