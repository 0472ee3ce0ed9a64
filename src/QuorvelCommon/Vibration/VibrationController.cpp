/*
 * Keeps the switch in memory, writes changes through to the preferences and tests it before each
 * haptic. The field starts false, so nothing plays until Initialize or the setter has turned it
 * on.
 */
#include "QuorvelCommon/Vibration/VibrationController.h"

#include "Engine/Core/Prefs.h"
#include "Engine/Haptics/Haptics.h"

#include <cstdint>

namespace Vibration
{

void VibrationController::Initialize()
{
    isVibrationEnabled_ = Engine::Prefs::GetInt(isVibrationEnabledKey, 1) == 1;
}

void VibrationController::SetIsVibrationEnabled(bool enabled)
{
    isVibrationEnabled_ = enabled;
    Engine::Prefs::SetInt(isVibrationEnabledKey, enabled ? 1 : 0);
}

void VibrationController::PlayVibration(HapticKind hapticTypes, bool isEnabledOnAndroid)
{
    if (isVibrationEnabled_ && isEnabledOnAndroid)
        Engine::Haptics::Play(static_cast<std::int32_t>(hapticTypes));
}

} // namespace Vibration
