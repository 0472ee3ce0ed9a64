#pragma once

#include "Cobbler/Game/Settings/GameStatesDataConfiguration.h"
#include "Cobbler/Game/Settings/ShoeSkinConfiguration.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Level/IGameStateData.h"
#include "Cobbler/Game/Units/ShoeController.h"
#include "Engine/Core/Event.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/ILateTickable.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Di
{
class DiContainer;
class SignalBus;
} // namespace Engine::Di
namespace Game::Input
{
class GameInputController;
}
namespace Game::Units
{
class ShoeFactory;
}

namespace Game::Level
{

class GlobalData;

// The gameplay driver of the Game scene: spawns one shoe at a time with its data objects and
// stages, runs the current stage from the late tick, and alternates the two models for ever.
class LevelController : public Engine::Di::ILateTickable
{
public:
    // The spawned shoe, its scene data objects and its stages in run order.
    struct GameStateData
    {
        std::shared_ptr<Units::ShoeController> ShoeController;
        std::vector<IGameStateData*> ShoeDatas;
        std::vector<std::unique_ptr<FixStates::FixState>> ShoeStates;

        // Empties the stages, destroys the data objects in list order, then the shoe.
        void DestroyData();
        void ClearStates();
        void ClearData();
    };

    using Dependencies =
        Engine::Di::Ctor<Settings::GameStatesDataConfiguration&, std::shared_ptr<Units::ShoeFactory>,
                         std::shared_ptr<Input::GameInputController>, Settings::ShoeSkinConfiguration&,
                         Engine::Di::SignalBus&, Engine::Di::DiContainer&>;
    LevelController(Settings::GameStatesDataConfiguration& gameStatesDataConfiguration,
                    std::shared_ptr<Units::ShoeFactory> shoeFactory,
                    std::shared_ptr<Input::GameInputController> gameInputController,
                    Settings::ShoeSkinConfiguration& shoeSkinConfiguration, Engine::Di::SignalBus& signalBus,
                    Engine::Di::DiContainer& diContainer);
    ~LevelController() override;

    // Raised after a finished shoe has been replaced by the other model.
    Engine::Event<> GameRestartedAction;

    // The screens' entry points are virtual so their flows can be tested on a recording level.
    // Spawns the first shoe; called once, before the first StartLevel.
    virtual void Init();
    // Starts (or restarts) the current stage from its first step. Throws before Init.
    virtual void StartLevel();
    void LateTick() override;

    void SpawnBalenciaga();
    void SpawnNike();
    // The stage completion handlers: the next stage, or after the last one the other model.
    virtual void RestartLevelBalenciaga();
    void RestartLevelNikeAir();
    virtual void VictoryLevel();
    virtual void ContinueLevel();

    const GameStateData& CurrentGameData() const { return currentGameData_; }
    const FixStates::FixState* CurrentState() const { return currentState_; }
    bool IsStateStarted() const { return stateStarted_; }

private:
    // Instantiates a data template through the container and takes its data component.
    template <class Data> Data& SpawnData(const std::string& prefab);
    void PlaceCamera(const GlobalData& global);
    void AdvanceOrRespawn(void (LevelController::*spawn)());
    void Store(std::shared_ptr<Units::ShoeController> shoe, std::vector<IGameStateData*> datas,
               std::vector<std::unique_ptr<FixStates::FixState>> states, void (LevelController::*handler)());

    Settings::GameStatesDataConfiguration& gameStatesDataConfiguration_;
    std::shared_ptr<Units::ShoeFactory> shoeFactory_;
    std::shared_ptr<Input::GameInputController> gameInputController_;
    Settings::ShoeSkinConfiguration& shoeSkinConfiguration_;
    Engine::Di::SignalBus& signalBus_;
    // Declared after what the stages' steps refer to, so they go first.
    GameStateData currentGameData_;
    // The stages of the shoe just finished: the last one's step is still on the stack while the
    // completion handler replaces the shoe, so they go at the next late tick.
    std::vector<std::unique_ptr<FixStates::FixState>> retired_;
    FixStates::FixState* currentState_ = nullptr;
    bool stateStarted_ = false;
    Engine::Di::DiContainer& diContainer_;
};

} // namespace Game::Level
