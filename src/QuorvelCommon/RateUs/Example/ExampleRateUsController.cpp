/*
 * Links view clicks to the model and the rate service, and model changes back to the view: a
 * level-up click raises the level, whose event then redraws the text.
 */
#include "QuorvelCommon/RateUs/Example/ExampleRateUsController.h"

namespace QuorvelCommon::RateUs::Example
{

void ExampleRateUsController::Initialize()
{
    model_.OnLevelChanged.Add(this, &ExampleRateUsController::OnLevelChanged);
    if (ExampleRateUsView* view = view_.Get())
    {
        view->OnShowRateClick.Add(this, &ExampleRateUsController::OnShowRate);
        view->OnLevelUpClick.Add(this, &ExampleRateUsController::OnLevelUp);
        // The event reports only later changes, so the starting level is drawn here.
        view->ShowLevel(model_.Level());
    }
}

void ExampleRateUsController::Dispose()
{
    model_.OnLevelChanged.Remove(this, &ExampleRateUsController::OnLevelChanged);
    // The view is looked up again; when the reference yields null, its events are left alone.
    if (ExampleRateUsView* view = view_.Get())
    {
        view->OnShowRateClick.Remove(this, &ExampleRateUsController::OnShowRate);
        view->OnLevelUpClick.Remove(this, &ExampleRateUsController::OnLevelUp);
    }
}

void ExampleRateUsController::OnLevelChanged(int level)
{
    if (ExampleRateUsView* view = view_.Get())
        view->ShowLevel(level);
}

} // namespace QuorvelCommon::RateUs::Example
