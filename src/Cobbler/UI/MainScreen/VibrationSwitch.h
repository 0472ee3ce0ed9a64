#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/CallConstruct.h"
#include "QuorvelCommon/Vibration/VibrationController.h"

namespace Engine::UI
{
class Toggle;
}

namespace UI::MainScreen
{

// The settings panel's vibration switch: shows the stored preference and changes it.
class VibrationSwitch : public Engine::Di::Injected<VibrationSwitch, Engine::Component>
{
public:
    Engine::Ref<Engine::UI::Toggle> toggle;

    void Construct(Vibration::VibrationController& vibrationController);
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Changed(bool on);

    Vibration::VibrationController* vibrationController_ = nullptr;
};

} // namespace UI::MainScreen
