/*
 * Connects the title screen's view with the level, the input and the support messenger. The
 * handlers are private and are reached through events. The two public overrides do more than
 * change visibility, as they also switch the tap listening on and off. Hide the window through
 * HideWindow, then, and not by turning off its view, or a tap would still start the game.
 */
#pragma once

#include "Cobbler/Core/SupportMessenger/SupportMessenger.h"
#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/UI/MainScreen/MainScreenWindowModel.h"
#include "Cobbler/UI/MainScreen/MainScreenWindowView.h"
#include "Cobbler/UI/Providers/HideWindowCommandProvider.h"
#include "Cobbler/UI/Providers/ShowWindowCommandProvider.h"
#include "Cobbler/UI/Screens/Base/BaseWindowController.h"
#include "Engine/Core/Math.h"
#include "Engine/Di/Ctor.h"

#include <memory>

namespace UI::MainScreen
{

// The title screen over the first shoe: play (or a tap on the field) starts the repair,
// settings opens the settings panel, contact starts the support mail.
class MainScreenWindowController : public Windows::BaseWindowController<MainScreenWindowView>
{
public:
    using Dependencies =
        Engine::Di::Ctor<MainScreenWindowModel&, std::shared_ptr<Game::Level::LevelController>,
                         Providers::ShowWindowCommandProvider&, Providers::HideWindowCommandProvider&,
                         Core::Messaging::SupportMessenger&,
                         std::shared_ptr<Game::Input::GameInputController>>;
    // The level and input controllers are shared, so this window helps keep them alive. The other
    // arguments are kept as references and must outlive it.
    MainScreenWindowController(MainScreenWindowModel& model,
                               std::shared_ptr<Game::Level::LevelController> levelController,
                               Providers::ShowWindowCommandProvider& showWindowCommandProvider,
                               Providers::HideWindowCommandProvider& hideWindowCommandProvider,
                               Core::Messaging::SupportMessenger& supportMessenger,
                               std::shared_ptr<Game::Input::GameInputController> gameInputController);

    void ShowWindow() override;
    void HideWindow() override;

protected:
    void DoInitialize() override;
    void DoDispose() override;

private:
    // The position goes unused, as the decision rests on whether the touch ended over UI. The
    // parameter is there to fit the OnTap event.
    void StartGame(Engine::Vector3 tapPosition);
    void OnPlayButtonClick();
    void SettingsButtonClick();
    void OnContactUsButtonClick();
    // The one way into the repair, for both the play button and the tap.
    void ToGameScreen();

    // The open or closed state of the settings panel is kept there, not in this class.
    MainScreenWindowModel& model_;
    std::shared_ptr<Game::Level::LevelController> levelController_;
    Providers::ShowWindowCommandProvider& showWindowCommandProvider_;
    Providers::HideWindowCommandProvider& hideWindowCommandProvider_;
    Core::Messaging::SupportMessenger& supportMessenger_;
    std::shared_ptr<Game::Input::GameInputController> gameInputController_;
};

} // namespace UI::MainScreen
