/*
 * Keeps a toggle and the vibration setting in step: enabling the component copies the setting into
 * the toggle, and a change of the toggle writes it back.
 */
#include "Cobbler/UI/MainScreen/VibrationSwitch.h"

#include "Engine/UI/Toggle.h"
#include "QuorvelCommon/Vibration/VibrationController.h"

namespace UI::MainScreen
{

void VibrationSwitch::Construct(Vibration::VibrationController& vibrationController)
{
    vibrationController_ = &vibrationController;
    if (toggle)
        toggle->OnValueChanged.Add(this, &VibrationSwitch::Changed);
}

void VibrationSwitch::OnEnable()
{
    // Set without notifying, or this refresh would run Changed and write the value straight back.
    if (toggle && vibrationController_)
        toggle->SetIsOnWithoutNotify(vibrationController_->IsVibrationEnabled());
}

void VibrationSwitch::OnDestroy()
{
    if (toggle && vibrationController_)
        toggle->OnValueChanged.Remove(this, &VibrationSwitch::Changed);
}

void VibrationSwitch::Changed(bool on)
{
    // Needs no null check: Construct sets the pointer before it subscribes this handler.
    vibrationController_->SetIsVibrationEnabled(on);
}

} // namespace UI::MainScreen
