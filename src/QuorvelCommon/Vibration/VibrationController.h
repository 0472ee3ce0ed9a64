#pragma once

#include "Engine/Di/IInitializable.h"
#include "QuorvelCommon/Vibration/HapticKind.h"

namespace Vibration
{

// Haptic feedback behind the player's on/off switch, which is kept in the stored preferences under
// "isVibrationEnabledKey" as 1 (on, also when missing) or 0.
class VibrationController : public Engine::Di::IInitializable
{
public:
    static constexpr const char* isVibrationEnabledKey = "isVibrationEnabledKey";

    // Reads the stored switch: on exactly when it holds 1.
    void Initialize() override;

    bool IsVibrationEnabled() const { return isVibrationEnabled_; }
    // Stores the switch at once.
    void SetIsVibrationEnabled(bool enabled);

    // Plays one haptic of the kind when the switch is on and isEnabledOnAndroid is true; no plain
    // vibration stands in where the device has no haptics.
    void PlayVibration(HapticKind hapticTypes, bool isEnabledOnAndroid);

private:
    bool isVibrationEnabled_ = false;
};

} // namespace Vibration
