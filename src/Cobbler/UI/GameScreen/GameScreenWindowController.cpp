/*
 * Runs the screen shown during a repair, carrying events between the window view, the level
 * controller and the signal bus. DoInitialize connects the buttons, the restart event and the tip
 * signal, and DoDispose disconnects them. ShowWindow starts the level and then follows the shoe's
 * meters, whose progress is turned into a share of the goal and sent to the view. Window changes
 * go through commands from the two providers, hide first and then show.
 */
#include "Cobbler/UI/GameScreen/GameScreenWindowController.h"

#include "Cobbler/Ads/AdsService.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Cobbler/UI/MainScreen/MainScreenWindowController.h"
#include "Cobbler/UI/Providers/HideWindowCommandProvider.h"
#include "Cobbler/UI/Providers/ShowWindowCommandProvider.h"
#include "Cobbler/Windows/RestartWindow/RestartWindowController.h"
#include "Cobbler/Windows/VictoryWindow/VictoryWindowController.h"
#include "Engine/Di/SignalBus.h"

namespace UI::GameScreen
{
namespace
{
// How far a meter is toward its goal, 0 to 1.
float ShareOfGoal(const Game::Painting::SprayingProgressProvider& meter, float progress)
{
    // A decreasing meter falls from 1 to decreaseFinalCount, so the share is the distance covered
    // over the whole distance: with a final count of 0.2 and progress 0.6, 0.4 / 0.8 = 0.5. A
    // final count of 1 leaves no distance and would divide by zero, so it counts as reached.
    if (meter.TargetType() == Game::Painting::PaintingTargetType::Decrease)
        return meter.decreaseFinalCount >= 1.0f ? 1.0f
                                                : (1.0f - progress) / (1.0f - meter.decreaseFinalCount);
    // A rising meter starts from 0: progress 0.4 with a goal of 0.8 gives 0.5. Progress 1.0 gives
    // 1.25, which ShowCoverage clamps to 1. A goal of 0 counts as reached.
    return meter.increaseFinalCount <= 0.0f ? 1.0f : progress / meter.increaseFinalCount;
}
} // namespace

GameScreenWindowController::GameScreenWindowController(
    GameScreenWindowModel&, std::shared_ptr<Game::Level::LevelController> levelController,
    Providers::ShowWindowCommandProvider& showWindowCommandProvider,
    Providers::HideWindowCommandProvider& hideWindowCommandProvider, Ads::AdsService& adsService,
    Engine::Di::SignalBus& signalBus)
    : levelController_(std::move(levelController)), showWindowCommandProvider_(showWindowCommandProvider),
      hideWindowCommandProvider_(hideWindowCommandProvider), adsService_(adsService), signalBus_(signalBus)
{
}

void GameScreenWindowController::DoInitialize()
{
    WindowView().VictoryButtonClick.Add(this, &GameScreenWindowController::OnVictoryButtonClick);
    WindowView().LooseButtonClick.Add(this, &GameScreenWindowController::OnLooseButtonClick);
    WindowView().InterstitialButtonClick.Add(this, &GameScreenWindowController::InterstitialButtonClick);
    levelController_->GameRestartedAction.Add(this, &GameScreenWindowController::Restart);
    signalBus_.Subscribe(this, &GameScreenWindowController::ShowTip);
}

void GameScreenWindowController::DoDispose()
{
    WindowView().VictoryButtonClick.Remove(this, &GameScreenWindowController::OnVictoryButtonClick);
    WindowView().LooseButtonClick.Remove(this, &GameScreenWindowController::OnLooseButtonClick);
    WindowView().InterstitialButtonClick.Remove(this, &GameScreenWindowController::InterstitialButtonClick);
    levelController_->GameRestartedAction.Remove(this, &GameScreenWindowController::Restart);
    signalBus_.TryUnsubscribe(this, &GameScreenWindowController::ShowTip);
    // The meter handlers capture this, so they must be removed before the controller goes.
    UnwatchMeters();
}

void GameScreenWindowController::ShowWindow()
{
    BaseWindowController::ShowWindow();
    levelController_->StartLevel();
    // Comes after StartLevel so that it reads the shoe that is current once the level has started.
    WatchMeters();
}

void GameScreenWindowController::OnVictoryButtonClick()
{
    hideWindowCommandProvider_.Create()->Execute();
    showWindowCommandProvider_.Create()->Execute<::Windows::VictoryWindow::VictoryWindowController>();
    levelController_->VictoryLevel();
}

void GameScreenWindowController::OnLooseButtonClick()
{
    hideWindowCommandProvider_.Create()->Execute();
    showWindowCommandProvider_.Create()->Execute<::Windows::RestartWindow::RestartWindowController>();
}

void GameScreenWindowController::InterstitialButtonClick()
{
    // The task isn't awaited, so the click handler doesn't learn how the ad ended.
    adsService_.ShowInterstitialAwaitable("main_screen").Forget();
}

void GameScreenWindowController::Restart()
{
    hideWindowCommandProvider_.Create()->Execute();
    showWindowCommandProvider_.Create()->Execute<MainScreen::MainScreenWindowController>();
}

void GameScreenWindowController::ShowTip(const Core::Signals::ShowTipSignal& signal)
{
    WindowView().ShowTip(signal.Show);
    WindowView().SetTip(signal.Message);
}

void GameScreenWindowController::WatchMeters()
{
    const auto& shoe = levelController_->CurrentGameData().ShoeController;
    Game::Units::ShoeView* view = shoe ? shoe->View() : nullptr;
    // With no shoe view the old subscriptions stay. With the same shoe a second round would handle
    // every update twice, so only a different shoe goes on to the swap.
    if (!view || view == watchedShoe_.Get())
        return;
    UnwatchMeters();
    watchedShoe_ = view;
    for (Game::Painting::SprayingProgressProvider* meter : view->progressProviders)
    {
        if (!meter)
            continue;
        // A lambda can't be named again for removal as the member handlers are, so its token is
        // kept for UnwatchMeters. The meters share one display, which shows the last one to
        // report.
        const Engine::Event<float>::Token token = meter->OnPaintingProgressUpdate.Add(
            [this, meter](float progress) { WindowView().ShowCoverage(ShareOfGoal(*meter, progress)); });
        meters_.push_back({meter, token});
    }
}

void GameScreenWindowController::UnwatchMeters()
{
    for (MeterSubscription& subscription : meters_)
        if (subscription.meter)
            subscription.meter->OnPaintingProgressUpdate.Remove(subscription.token);
    meters_.clear();
    // Forgetting the shoe lets a later WatchMeters subscribe to the same one again.
    watchedShoe_ = nullptr;
}

} // namespace UI::GameScreen
