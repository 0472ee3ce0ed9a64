/*
 * Draws the tips and the coverage meter of the repair screen and passes button clicks on as
 * events. Awake connects the buttons and OnDestroy disconnects them. The meter runs on a deadline:
 * ShowCoverage shows it and moves meterHideAt_ forward, and Update hides it once that time has
 * come. Scene references may be unset, and then their part is skipped.
 */
#include "Cobbler/UI/GameScreen/GameScreenWindowView.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <cmath>

namespace UI::GameScreen
{

void GameScreenWindowView::ShowTip(bool show)
{
    if (tipPanel)
        tipPanel->SetActive(show);
    else if (tapLabel)
        tapLabel->GetSceneObject().SetActive(show);
}

void GameScreenWindowView::SetTip(const std::string& text)
{
    if (tapLabel)
        tapLabel->SetText(text);
}

void GameScreenWindowView::ShowCoverage(float share)
{
    if (!coverageMeter)
        return;
    // The share may lie beyond the goal: 1.25 would otherwise read 125%.
    share = Engine::Math::Clamp01(share);
    coverageMeter->SetActive(true);
    if (coverageFill)
        coverageFill->SetFillAmount(share);
    // Rounded down, so that 100% appears only when the goal is reached: 0.996 gives 99%.
    if (coverageLabel)
        coverageLabel->SetText(std::to_string(static_cast<int>(std::floor(share * 100.0f))) + "%");
    // Each call restarts the wait: an update at 10 s hides the meter at 11.5 s unless another
    // comes first.
    meterHideAt_ = Engine::Time::TimeSinceStart() + MeterLingerSeconds;
}

void GameScreenWindowView::Awake()
{
    if (victoryButton)
        victoryButton->OnClick.Add(this, &GameScreenWindowView::OnVictory);
    if (looseButton)
        looseButton->OnClick.Add(this, &GameScreenWindowView::OnLoose);
    if (interstitialButton)
        interstitialButton->OnClick.Add(this, &GameScreenWindowView::OnInterstitial);
    if (coverageMeter)
        coverageMeter->SetActive(false);
}

void GameScreenWindowView::Start()
{
    // Placed in its canvas by now, so the density is known. The meter shows from the first
    // stroke on: its digits are rasterised on the font's worker meanwhile.
    if (coverageLabel)
        coverageLabel->RasteriseAhead("0123456789%");
}

void GameScreenWindowView::Update()
{
    // The active check keeps a hidden meter from being switched off again every frame.
    if (coverageMeter && coverageMeter->IsActiveSelf() && Engine::Time::TimeSinceStart() >= meterHideAt_)
        coverageMeter->SetActive(false);
}

void GameScreenWindowView::OnDestroy()
{
    if (victoryButton)
        victoryButton->OnClick.Remove(this, &GameScreenWindowView::OnVictory);
    if (looseButton)
        looseButton->OnClick.Remove(this, &GameScreenWindowView::OnLoose);
    if (interstitialButton)
        interstitialButton->OnClick.Remove(this, &GameScreenWindowView::OnInterstitial);
}

} // namespace UI::GameScreen
