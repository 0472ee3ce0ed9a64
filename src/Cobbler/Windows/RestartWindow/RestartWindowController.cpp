/*
 * Listens to the view's two events and turns them into a restart or a continuation of the level. A
 * restart happens at once, while a continuation is a coroutine that waits for a rewarded ad and
 * chooses by its result. Both finish by replacing this window with the game screen. If no ad is
 * available, the level and this window are left as they are beneath a notice.
 */
#include "Cobbler/Windows/RestartWindow/RestartWindowController.h"

#include "Cobbler/Ads/AdsAvailableService.h"
#include "Cobbler/Ads/AdsService.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/UI/GameScreen/GameScreenWindowController.h"
#include "Cobbler/UI/Providers/HideWindowCommandProvider.h"
#include "Cobbler/UI/Providers/ShowModalWindowCommandProvider.h"
#include "Cobbler/UI/Providers/ShowWindowCommandProvider.h"
#include "Cobbler/UI/Windows/NoAdsWindow/NoAdsWindowController.h"

namespace Windows::RestartWindow
{

RestartWindowController::RestartWindowController(
    RestartWindowModel&, Ads::AdsService& adsService,
    std::shared_ptr<Game::Level::LevelController> levelController,
    UI::Providers::HideWindowCommandProvider& hideWindowCommandProvider,
    UI::Providers::ShowModalWindowCommandProvider& showModalWindowCommandProvider,
    Ads::AdsAvailableService& adsAvailableService,
    UI::Providers::ShowWindowCommandProvider& showWindowCommandProvider)
    : adsService_(adsService), levelController_(std::move(levelController)),
      hideWindowCommandProvider_(hideWindowCommandProvider),
      showModalWindowCommandProvider_(showModalWindowCommandProvider),
      adsAvailableService_(adsAvailableService), showWindowCommandProvider_(showWindowCommandProvider)
{
}

RestartWindowController::~RestartWindowController()
{
    // A Continue still waiting for its ad holds a raw pointer to this object; the cancel tells it
    // not to use that pointer.
    alive_.Cancel();
}

void RestartWindowController::DoInitialize()
{
    WindowView().RestartButtonListener.Add(this, &RestartWindowController::OnRestartButtonListener);
    WindowView().ContinueButtonListener.Add(this, &RestartWindowController::OnContinueButtonListener);
}

void RestartWindowController::DoDispose()
{
    // Each Remove names the same object and method as its Add, so the two lists must be changed
    // together.
    WindowView().RestartButtonListener.Remove(this, &RestartWindowController::OnRestartButtonListener);
    WindowView().ContinueButtonListener.Remove(this, &RestartWindowController::OnContinueButtonListener);
}

void RestartWindowController::OnRestartButtonListener()
{
    ToGameScreen();
    levelController_->RestartLevelBalenciaga();
}

void RestartWindowController::OnContinueButtonListener()
{
    // Nothing awaits the task: the handler returns while the ad is still running.
    Continue(this, alive_.Token()).Forget();
}

// Static, with the token taken by value: the token lives in the coroutine's frame, so it can be
// read after the controller has gone.
Engine::Async::Task<void> RestartWindowController::Continue(RestartWindowController* self,
                                                            Engine::Async::CancellationToken alive)
{
    if (!self->adsAvailableService_.IsRewardedAvailable("restart_screen"))
    {
        // Returns without touching the level, so the player can still choose to restart once the
        // notice is closed.
        self->showModalWindowCommandProvider_.Create()->Execute<UI::Windows::NoAdsWindowController>();
        co_return;
    }
    const bool rewarded = co_await self->adsService_.ShowRewardedAwaitable("restart_screen");
    // Must come before any use of self, which may have been destroyed during the ad.
    if (alive.IsCancellationRequested())
        co_return;
    // An ad that ends without a reward restarts the level; it does not bring the player back to
    // the choice.
    if (rewarded)
        self->levelController_->ContinueLevel();
    else
        self->levelController_->RestartLevelBalenciaga();
    self->ToGameScreen();
}

void RestartWindowController::ToGameScreen()
{
    // A plain show, not a modal one: the hide shows again what lay beneath this window (the
    // victory window, after a won level), and only a plain show covers it. With nothing beneath
    // the two are the same.
    hideWindowCommandProvider_.Create()->Execute();
    // For a stack of victory and restart, the hide leaves victory, then this show hides victory
    // and leaves victory and game screen.
    showWindowCommandProvider_.Create()->Execute<UI::GameScreen::GameScreenWindowController>();
}

} // namespace Windows::RestartWindow
