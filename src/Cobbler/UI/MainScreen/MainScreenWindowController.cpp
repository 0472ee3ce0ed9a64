/*
 * Runs the title screen: a tap or the play button opens the game screen, and the other buttons
 * toggle the settings and start support messaging. Button handlers last from DoInitialize to
 * DoDispose, but the tap handler only from ShowWindow to HideWindow, so that taps made during the
 * repair don't start the game again. Both ways into the game meet in ToGameScreen.
 */
#include "Cobbler/UI/MainScreen/MainScreenWindowController.h"

#include "Cobbler/Core/SupportMessenger/SupportMessenger.h"
#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/UI/GameScreen/GameScreenWindowController.h"
#include "Cobbler/UI/Providers/HideWindowCommandProvider.h"
#include "Cobbler/UI/Providers/ShowWindowCommandProvider.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"

namespace UI::MainScreen
{
namespace
{
// The input controller reports taps on buttons too; only the field starts the game.
bool TapEndedOverUi()
{
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    // Without an event system no UI can be hit, so the tap counts as one on the field.
    if (!events)
        return false;
    for (int i = 0; i < Engine::Input::TouchCount(); ++i)
    {
        const Engine::Touch& touch = Engine::Input::GetTouch(i);
        // Only ended touches are tested: if one finger rests on a button while another lifts over
        // the field, the result is false and the game starts. The check has to run while the ended
        // touch is still listed.
        if (touch.phase == Engine::TouchPhase::Ended && events->IsPointerOverGameObject(touch.fingerId))
            return true;
    }
    return false;
}
} // namespace

MainScreenWindowController::MainScreenWindowController(
    MainScreenWindowModel& model, std::shared_ptr<Game::Level::LevelController> levelController,
    Providers::ShowWindowCommandProvider& showWindowCommandProvider,
    Providers::HideWindowCommandProvider& hideWindowCommandProvider,
    Core::Messaging::SupportMessenger& supportMessenger,
    std::shared_ptr<Game::Input::GameInputController> gameInputController)
    : model_(model), levelController_(std::move(levelController)),
      showWindowCommandProvider_(showWindowCommandProvider),
      hideWindowCommandProvider_(hideWindowCommandProvider), supportMessenger_(supportMessenger),
      gameInputController_(std::move(gameInputController))
{
}

void MainScreenWindowController::DoInitialize()
{
    WindowView().PlayButtonClick.Add(this, &MainScreenWindowController::OnPlayButtonClick);
    WindowView().SettingsButtonClick.Add(this, &MainScreenWindowController::SettingsButtonClick);
    WindowView().ContactUsButtonClick.Add(this, &MainScreenWindowController::OnContactUsButtonClick);
    // The level's spawn comes before the screen's first draw: its labels' glyphs are rasterised
    // on the font's worker meanwhile.
    for (const Engine::UI::Text* label :
         WindowView().GetSceneObject().GetComponentsInChildren<Engine::UI::Text>(true))
        label->RasteriseAhead();
    // Only prepares the level; starting it is left to the game screen's ShowWindow.
    levelController_->Init();
}

void MainScreenWindowController::DoDispose()
{
    WindowView().PlayButtonClick.Remove(this, &MainScreenWindowController::OnPlayButtonClick);
    WindowView().SettingsButtonClick.Remove(this, &MainScreenWindowController::SettingsButtonClick);
    WindowView().ContactUsButtonClick.Remove(this, &MainScreenWindowController::OnContactUsButtonClick);
    // Covers a dispose while the window is still shown, when HideWindow hasn't removed the
    // handler.
    gameInputController_->OnTap.Remove(this, &MainScreenWindowController::StartGame);
}

void MainScreenWindowController::ShowWindow()
{
    BaseWindowController::ShowWindow();
    gameInputController_->OnTap.Add(this, &MainScreenWindowController::StartGame);
}

void MainScreenWindowController::HideWindow()
{
    BaseWindowController::HideWindow();
    gameInputController_->OnTap.Remove(this, &MainScreenWindowController::StartGame);
}

void MainScreenWindowController::StartGame(Engine::Vector3)
{
    // A press on the play button is reported as a tap too. Without this check it would open the
    // game screen twice, and a press on settings would start the game.
    if (!TapEndedOverUi())
        ToGameScreen();
}

void MainScreenWindowController::OnPlayButtonClick()
{
    ToGameScreen();
}

void MainScreenWindowController::ToGameScreen()
{
    hideWindowCommandProvider_.Create()->Execute();
    showWindowCommandProvider_.Create()->Execute<GameScreen::GameScreenWindowController>();
}

void MainScreenWindowController::SettingsButtonClick()
{
    // The model's flag decides, not the panel's own state: the first click turns false into true
    // and opens the panel, the next one closes it.
    model_.IsSettingsPanelOpen = !model_.IsSettingsPanelOpen;
    WindowView().SetSettingsPanelActive(model_.IsSettingsPanelOpen);
}

void MainScreenWindowController::OnContactUsButtonClick()
{
    // Not awaited: the handler doesn't use the outcome of the messaging.
    supportMessenger_.StartMessaging().Forget();
}

} // namespace UI::MainScreen
