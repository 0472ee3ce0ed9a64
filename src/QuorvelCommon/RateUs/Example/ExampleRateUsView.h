#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace QuorvelCommon::RateUs::Example
{

// Two buttons: ask for the prompt, raise the level; and the level shown.
class ExampleRateUsView : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Button> showRateButton;
    Engine::Ref<Engine::UI::Button> levelUpButton;
    Engine::Ref<Engine::UI::Text> levelText;

    ExampleRateUsView();

    Engine::Event<> OnShowRateClick;
    Engine::Event<> OnLevelUpClick;

    void Awake() override;
    void ShowLevel(int level);
};

} // namespace QuorvelCommon::RateUs::Example
