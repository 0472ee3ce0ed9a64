/*
 * Fills the view with the reward on each show, then pays through the model on one of two paths. A
 * click on the window pays at once; a claim waits for a rewarded ad and pays the increased reward
 * only if the ad grants it. The claiming_ flag keeps the first path shut while the second waits.
 */
#include "Cobbler/Windows/VictoryWindow/VictoryWindowController.h"

#include "Cobbler/Ads/AdsService.h"
#include "Cobbler/UI/GameScreen/GameScreenWindowController.h"
#include "Cobbler/UI/Providers/ShowWindowCommandProvider.h"

namespace Windows::VictoryWindow
{

VictoryWindowController::VictoryWindowController(
    VictoryWindowModel& model, Ads::AdsService& adsService,
    UI::Providers::ShowWindowCommandProvider& showWindowCommandProvider)
    : model_(model), adsService_(adsService), showWindowCommandProvider_(showWindowCommandProvider)
{
}

VictoryWindowController::~VictoryWindowController()
{
    alive_.Cancel();
}

void VictoryWindowController::DoInitialize()
{
    WindowView().ClaimButtonClick.Add(this, &VictoryWindowController::OnClaimButtonClick);
    WindowView().WindowClick.Add(this, &VictoryWindowController::OnWindowClick);
}

void VictoryWindowController::DoDispose()
{
    WindowView().ClaimButtonClick.Remove(this, &VictoryWindowController::OnClaimButtonClick);
    WindowView().WindowClick.Remove(this, &VictoryWindowController::OnWindowClick);
}

void VictoryWindowController::ShowWindow()
{
    // The labels are set before the window appears, so it does not show an earlier reward first.
    WindowView().SetWindowData(model_.WindowData());
    BaseWindowController::ShowWindow();
}

void VictoryWindowController::OnWindowClick()
{
    // The claim's ad decides the payment while it runs.
    if (claiming_)
        return;
    model_.ApplyReward();
    ToGameScreen();
}

void VictoryWindowController::OnClaimButtonClick()
{
    Claim(this, alive_.Token()).Forget();
}

Engine::Async::Task<void> VictoryWindowController::Claim(VictoryWindowController* self,
                                                         Engine::Async::CancellationToken alive)
{
    // Both locks are set before the wait. The claim handler does not test claiming_, so the
    // disabled button is what prevents a second claim, while the flag blocks the plain payment.
    self->WindowView().ChangeButtonActivity(false);
    self->claiming_ = true;
    const bool rewarded = co_await self->adsService_.ShowRewardedAwaitable("victory_screen");
    // Must precede the lines below, which use self: the controller may have gone during the ad.
    if (alive.IsCancellationRequested())
        co_return;
    // Reopened whatever the result: without a reward nothing is paid, and the player can claim
    // again or take the plain reward.
    self->claiming_ = false;
    self->WindowView().ChangeButtonActivity(true);
    if (!rewarded)
        co_return;
    self->model_.ApplyIncreasedReward();
    self->ToGameScreen();
}

void VictoryWindowController::ToGameScreen()
{
    showWindowCommandProvider_.Create()->Execute<UI::GameScreen::GameScreenWindowController>();
}

} // namespace Windows::VictoryWindow
