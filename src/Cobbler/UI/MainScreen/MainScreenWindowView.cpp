/*
 * Links the main screen's buttons to the view's events and animates the settings panel. Awake
 * subscribes the private handlers and OnDestroy removes the same ones, so an Add put in one needs
 * its Remove in the other.
 */
#include "Cobbler/UI/MainScreen/MainScreenWindowView.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/UI/Button.h"

namespace UI::MainScreen
{

void MainScreenWindowView::SetSettingsPanelActive(bool open)
{
    if (!settingsPanel)
        return;
    // Without this, a tween still running toward the opposite scale would go on writing the
    // panel's X scale against the new one.
    Engine::Tweening::Tweens::Kill(settingsPanel.Get());
    Engine::Tweening::Tweens::ScaleX(settingsPanel.Get(), open ? 1.0f : 0.0f, settingsPanelAnimationDuration);
}

void MainScreenWindowView::Awake()
{
    if (playButton)
        playButton->OnClick.Add(this, &MainScreenWindowView::OnPlay);
    if (settingsButton)
        settingsButton->OnClick.Add(this, &MainScreenWindowView::OnSettings);
    if (contactUsButton)
        contactUsButton->OnClick.Add(this, &MainScreenWindowView::OnContactUs);
}

void MainScreenWindowView::OnDestroy()
{
    if (playButton)
        playButton->OnClick.Remove(this, &MainScreenWindowView::OnPlay);
    if (settingsButton)
        settingsButton->OnClick.Remove(this, &MainScreenWindowView::OnSettings);
    if (contactUsButton)
        contactUsButton->OnClick.Remove(this, &MainScreenWindowView::OnContactUs);
}

} // namespace UI::MainScreen
