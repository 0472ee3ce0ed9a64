/*
 * Turns star taps into currentRate and redraws the row; the rate button passes that number on, the
 * later button passes none. Hiding resets neither the number nor the stars, so a popup shown again
 * still has the last choice.
 */
#include "QuorvelCommon/RateUs/UI/RateUsPopupView.h"

#include "Engine/Core/SceneObject.h"

namespace QuorvelCommon::RateUs::UI
{

RateUsPopupView::RateUsPopupView()
{
    OnLaterButtonClick.Add([] {});
    OnRateButtonClick.Add([](int) {});
}

void RateUsPopupView::Wire()
{
    // Awake and Show both call this; a second pass would add each handler again, so one click
    // would raise its event twice.
    if (wired_)
        return;
    wired_ = true;
    for (std::size_t i = 0; i < starsButton.size(); ++i)
    {
        // The index is captured by value, so each star keeps its own number after the loop moves
        // on.
        if (Engine::UI::Button* star = starsButton[i].Get())
            star->OnClick.Add([this, i] { ChangeStar(static_cast<int>(i)); });
        if (i < starsImage.size())
            if (Engine::UI::Image* image = starsImage[i].Get())
                image->sprite = unfullStarSprite;
    }
    if (Engine::UI::Button* rate = rateButton.Get())
        rate->OnClick.Add([this] { OnRateButtonClick.Raise(currentRate); });
    if (Engine::UI::Button* later = laterButton.Get())
        later->OnClick.Add([this] { OnLaterButtonClick.Raise(); });
}

void RateUsPopupView::ChangeStar(int index)
{
    // Tapping index 2 gives a rate of 3: images 0, 1 and 2 become full and the later ones empty.
    currentRate = index + 1;
    for (std::size_t i = 0; i < starsImage.size(); ++i)
        if (Engine::UI::Image* image = starsImage[i].Get())
            image->sprite = static_cast<int>(i) < index + 1 ? fullStarSprite : unfullStarSprite;
}

void RateUsPopupView::Show()
{
    Wire();
    GetSceneObject().SetActive(true);
}

void RateUsPopupView::Hide()
{
    GetSceneObject().SetActive(false);
}

} // namespace QuorvelCommon::RateUs::UI
