/*
 * Drives the star popup: clicks come in from the view, a high enough rating goes out as OnRateApp
 * and opens the store page, and either button hides the popup. Initialize must run before the
 * buttons have any effect here.
 */
#include "QuorvelCommon/RateUs/UI/RateUsPopupController.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace QuorvelCommon::RateUs::UI
{

RateUsPopupController::RateUsPopupController(RateUsPopupModel& model, RateUsPopupView& view)
    : model_(model), view_(&view)
{
    OnRateApp.Add([] {});
}

void RateUsPopupController::Initialize()
{
    if (RateUsPopupView* view = View())
    {
        view->OnLaterButtonClick.Add(this, &RateUsPopupController::OnLaterButtonClick);
        view->OnRateButtonClick.Add(this, &RateUsPopupController::OnRateButtonClick);
    }
}

void RateUsPopupController::Dispose()
{
    if (RateUsPopupView* view = View())
    {
        view->OnLaterButtonClick.Remove(this, &RateUsPopupController::OnLaterButtonClick);
        view->OnRateButtonClick.Remove(this, &RateUsPopupController::OnRateButtonClick);
    }
}

void RateUsPopupController::ShowWindow()
{
    if (RateUsPopupView* view = View())
        view->Show();
}

void RateUsPopupController::OnRateButtonClick(int rate)
{
    // With MinRateValue 4, a rating of 4 counts. A rating of 3, or 0 when no star was tapped, only
    // closes the popup and leaves the player unrated, so the prompt may show again.
    if (rate >= MinRateValue)
    {
        // Marked before the store opens, so a rating survives even if the player never returns.
        OnRateApp.Raise();
        // An empty address is logged and nothing is opened; the rating has been announced by then
        // and the popup still closes.
        if (model_.RateUrl().empty())
            Engine::Log::Error("RateUsPopupController: no store address (RateUsConfig.RateUrl) is set");
        else
            Engine::Application::OpenURL(model_.RateUrl());
    }
    if (RateUsPopupView* view = View())
        view->Hide();
}

void RateUsPopupController::OnLaterButtonClick()
{
    if (RateUsPopupView* view = View())
        view->Hide();
}

} // namespace QuorvelCommon::RateUs::UI
