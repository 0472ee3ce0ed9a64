/*
 * Forwards button clicks as events and writes the level text; an element left unset is skipped.
 */
#include "QuorvelCommon/RateUs/Example/ExampleRateUsView.h"

#include <string>

namespace QuorvelCommon::RateUs::Example
{

ExampleRateUsView::ExampleRateUsView()
{
    OnShowRateClick.Add([] {});
    OnLevelUpClick.Add([] {});
}

void ExampleRateUsView::Awake()
{
    // The lambda raises the event at click time, so handlers added after Awake are called too.
    if (Engine::UI::Button* show = showRateButton.Get())
        show->OnClick.Add([this] { OnShowRateClick.Raise(); });
    if (Engine::UI::Button* levelUp = levelUpButton.Get())
        levelUp->OnClick.Add([this] { OnLevelUpClick.Raise(); });
}

void ExampleRateUsView::ShowLevel(int level)
{
    if (Engine::UI::Text* text = levelText.Get())
        text->SetText("Level " + std::to_string(level));
}

} // namespace QuorvelCommon::RateUs::Example
