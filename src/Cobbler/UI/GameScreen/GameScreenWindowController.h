/*
 * Ties the repair window to the level, the ads and the tip signal. Two lifetimes meet here: the
 * button, restart and tip handlers last from DoInitialize to DoDispose, while the meter
 * subscriptions last as long as one shoe is followed. For the latter, watchedShoe_ and meters_
 * must change together, which is why WatchMeters and UnwatchMeters are the two places that touch
 * them.
 */
#pragma once

#include "Cobbler/Ads/AdsService.h"
#include "Cobbler/Core/Signals/ShowTipSignal.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/UI/GameScreen/GameScreenWindowModel.h"
#include "Cobbler/UI/GameScreen/GameScreenWindowView.h"
#include "Cobbler/UI/Providers/HideWindowCommandProvider.h"
#include "Cobbler/UI/Providers/ShowWindowCommandProvider.h"
#include "Cobbler/UI/Screens/Base/BaseWindowController.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/SignalBus.h"

#include <memory>
#include <vector>

namespace Game::Painting
{
class SprayingProgressProvider;
}
namespace Game::Units
{
class ShoeView;
}

namespace UI::GameScreen
{

// The screen of a repair: every show starts the current stage; the end of a shoe returns to the
// main screen. Beside the tips it shows the coverage of the shoe's colouring meters.
class GameScreenWindowController : public Windows::BaseWindowController<GameScreenWindowView>
{
public:
    using Dependencies =
        Engine::Di::Ctor<GameScreenWindowModel&, std::shared_ptr<Game::Level::LevelController>,
                         Providers::ShowWindowCommandProvider&, Providers::HideWindowCommandProvider&,
                         Ads::AdsService&, Engine::Di::SignalBus&>;
    // Keep the parameters in step with Dependencies, which names the same types in the same order.
    GameScreenWindowController(GameScreenWindowModel& model,
                               std::shared_ptr<Game::Level::LevelController> levelController,
                               Providers::ShowWindowCommandProvider& showWindowCommandProvider,
                               Providers::HideWindowCommandProvider& hideWindowCommandProvider,
                               Ads::AdsService& adsService, Engine::Di::SignalBus& signalBus);

    void ShowWindow() override;

protected:
    void DoInitialize() override;
    void DoDispose() override;

private:
    // Removing a handler takes both the meter that owns the event and the token it returned, so
    // they are stored as a pair.
    struct MeterSubscription
    {
        Engine::Ref<Game::Painting::SprayingProgressProvider> meter;
        Engine::Event<float>::Token token;
    };

    void OnVictoryButtonClick();
    void OnLooseButtonClick();
    void InterstitialButtonClick();
    void Restart();
    // Applies visibility and text from the same signal, so a signal that hides the tip replaces
    // its text too.
    void ShowTip(const Core::Signals::ShowTipSignal& signal);
    // Follows the meters of the current shoe (a new shoe has new meters).
    void WatchMeters();
    // Does nothing harmful when no meter is followed: the loop is empty and the shoe is already
    // null.
    void UnwatchMeters();

    std::shared_ptr<Game::Level::LevelController> levelController_;
    Providers::ShowWindowCommandProvider& showWindowCommandProvider_;
    Providers::HideWindowCommandProvider& hideWindowCommandProvider_;
    Ads::AdsService& adsService_;
    Engine::Di::SignalBus& signalBus_;
    // The shoe that meters_ belongs to, null after UnwatchMeters. WatchMeters compares against it
    // to avoid subscribing twice.
    Engine::Ref<Game::Units::ShoeView> watchedShoe_;
    std::vector<MeterSubscription> meters_;
};

} // namespace UI::GameScreen
