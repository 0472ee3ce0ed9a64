#pragma once

#include "Cobbler/UI/Screens/Base/BaseWindowView.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Engine::UI
{
class Button;
}

namespace UI::Windows
{

// The forced-update prompt: one button, no way to close it.
class AppUpdateWindowView : public BaseWindowView
{
public:
    Engine::Ref<Engine::UI::Button> updateButton;

    Engine::Event<> UpdateApplication;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnUpdate() { RaiseWhileShown(UpdateApplication); }
};

} // namespace UI::Windows
