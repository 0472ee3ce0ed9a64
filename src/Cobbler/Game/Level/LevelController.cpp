/*
 * Runs one shoe at a time through its repair stages and swaps between two shoes. A spawn method
 * builds the shoe, its scene data and its stages, and Store makes them current and subscribes to
 * each stage's completion. StartLevel, which needs Init first, starts the first stage and LateTick
 * updates the current one. When a stage completes, AdvanceOrRespawn starts the next, or after the
 * last one destroys the shoe and spawns the other.
 */
#include "Cobbler/Game/Level/LevelController.h"

#include "Cobbler/FixStates/FoamState.h"
#include "Cobbler/FixStates/GlueState.h"
#include "Cobbler/FixStates/PaintState.h"
#include "Cobbler/FixStates/StitchState.h"
#include "Cobbler/FixStates/WaterState.h"
#include "Cobbler/Game/Level/FoamStateData.h"
#include "Cobbler/Game/Level/GlobalData.h"
#include "Cobbler/Game/Level/GlueStateData.h"
#include "Cobbler/Game/Level/PaintStateData.h"
#include "Cobbler/Game/Level/StitchStateData.h"
#include "Cobbler/Game/Level/WaterStateData.h"
#include "Cobbler/Game/Settings/GameStatesDataConfiguration.h"
#include "Cobbler/Game/Settings/ShoeSkinConfiguration.h"
#include "Cobbler/Game/Units/ShoeFactory.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Render/Camera.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Level
{

// The stages go first because their steps hold references to the shoe and the data that are
// destroyed next.
void LevelController::GameStateData::DestroyData()
{
    ClearStates();
    ClearData();
    if (ShoeController)
        if (Units::ShoeView* view = ShoeController->View())
            Engine::Object::Destroy(&view->GetSceneObject());
}

void LevelController::GameStateData::ClearStates()
{
    ShoeStates.clear();
}

void LevelController::GameStateData::ClearData()
{
    // IGameStateData is no Component, so the cast crosses over to the object's Component base; the
    // whole scene object goes, not just the component. The list keeps its pointers until Store
    // replaces it.
    for (IGameStateData* data : ShoeDatas)
        if (auto* component = dynamic_cast<Engine::Component*>(data))
            Engine::Object::Destroy(&component->GetSceneObject());
}

LevelController::LevelController(Settings::GameStatesDataConfiguration& gameStatesDataConfiguration,
                                 std::shared_ptr<Units::ShoeFactory> shoeFactory,
                                 std::shared_ptr<Input::GameInputController> gameInputController,
                                 Settings::ShoeSkinConfiguration& shoeSkinConfiguration,
                                 Engine::Di::SignalBus& signalBus, Engine::Di::DiContainer& diContainer)
    : gameStatesDataConfiguration_(gameStatesDataConfiguration), shoeFactory_(std::move(shoeFactory)),
      gameInputController_(std::move(gameInputController)), shoeSkinConfiguration_(shoeSkinConfiguration),
      signalBus_(signalBus), diContainer_(diContainer)
{
}

LevelController::~LevelController()
{
    // The steps unsubscribe from the input controller and the shoe as they go.
    currentGameData_.ClearStates();
    retired_.clear();
}

void LevelController::Init()
{
    SpawnBalenciaga();
}

void LevelController::StartLevel()
{
    if (!currentState_)
        throw std::logic_error("LevelController.StartLevel needs a spawned shoe: call Init first");
    // Neither Store nor AdvanceOrRespawn clears the flag. After a respawn LateTick may update the
    // new first stage before its Init, which does nothing because its current step is still null.
    stateStarted_ = true;
    currentState_->Init();
}

void LevelController::LateTick()
{
    // By now the raise that retired these stages has returned, so they can be freed.
    retired_.clear();
    if (stateStarted_ && currentState_)
        currentState_->Update();
}

// Instantiates the template and returns the component on its root, or throws if there is none. The
// scene object is destroyed through ClearData, so the result must reach Store's list.
template <class Data> Data& LevelController::SpawnData(const std::string& prefab)
{
    Engine::SceneObject* object = diContainer_.InstantiatePrefabResource(prefab);
    auto* data = object->GetComponent<Data>();
    if (!data)
        throw std::runtime_error("Data template '" + prefab + "' has no " + Engine::TypeName<Data>() +
                                 " on its root");
    return *data;
}

void LevelController::PlaceCamera(const GlobalData& global)
{
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !global.CameraTransformConfiguration)
        return;
    const Engine::Transform& placement = global.CameraTransformConfiguration->GetTransform();
    // Detached first, since a camera still parented to another object would go on moving with it.
    camera->GetTransform().SetParent(nullptr, true);
    camera->GetTransform().SetPositionAndRotation(placement.Position(), placement.Rotation());
}

void LevelController::SpawnBalenciaga()
{
    // Written before Create, so that whatever reads CurrentShoe during the call finds this shoe's
    // template.
    shoeSkinConfiguration_.CurrentShoe = shoeSkinConfiguration_.BalenciagoPrefab;
    auto shoe = shoeFactory_->Create();
    Units::ShoeView& view = *shoe->View();
    auto& stitch = SpawnData<StitchStateData>(gameStatesDataConfiguration_.StitchDataPrefab);
    auto& foam = SpawnData<FoamStateData>(gameStatesDataConfiguration_.FoamDataPrefab);
    auto& paint = SpawnData<PaintStateData>(gameStatesDataConfiguration_.PaintDataPrefab);
    auto& global = SpawnData<GlobalData>(gameStatesDataConfiguration_.GlobalDataPrefab);
    auto& water = SpawnData<WaterStateData>(gameStatesDataConfiguration_.WaterDataPrefab);

    auto stitchState =
        std::make_unique<FixStates::StitchState>(view, *gameInputController_, stitch, signalBus_);
    auto foamState = std::make_unique<FixStates::FoamState>(view, foam, global, signalBus_);
    auto paintState =
        std::make_unique<FixStates::PaintState>(view, *gameInputController_, paint, global, signalBus_);
    auto waterState =
        std::make_unique<FixStates::WaterState>(view, *gameInputController_, water, global, signalBus_);
    PlaceCamera(global);

    // This list fixes the play order: stitch, foam, water, paint. It differs from the order in
    // which the stages are built above.
    std::vector<std::unique_ptr<FixStates::FixState>> states;
    states.push_back(std::move(stitchState));
    states.push_back(std::move(foamState));
    states.push_back(std::move(waterState));
    states.push_back(std::move(paintState));
    Store(std::move(shoe), {&stitch, &foam, &water, &paint, &global}, std::move(states),
          &LevelController::RestartLevelBalenciaga);
}

// Spawns the shoe that has two stages, glue and then paint.
void LevelController::SpawnNike()
{
    shoeSkinConfiguration_.CurrentShoe = shoeSkinConfiguration_.NikeAirPrefab;
    auto shoe = shoeFactory_->Create();
    Units::ShoeView& view = *shoe->View();
    auto& glue = SpawnData<GlueStateData>(gameStatesDataConfiguration_.GlueDataPrefab);
    auto& paint = SpawnData<PaintStateData>(gameStatesDataConfiguration_.PaintDataPrefab);
    auto& global = SpawnData<GlobalData>(gameStatesDataConfiguration_.GlobalDataPrefab);
    auto& water = SpawnData<WaterStateData>(gameStatesDataConfiguration_.WaterDataPrefab);
    PlaceCamera(global);

    std::vector<std::unique_ptr<FixStates::FixState>> states;
    states.push_back(
        std::make_unique<FixStates::GlueState>(view, *gameInputController_, glue, global, signalBus_));
    states.push_back(
        std::make_unique<FixStates::PaintState>(view, *gameInputController_, paint, global, signalBus_));
    Store(std::move(shoe), {&glue, &water, &paint, &global}, std::move(states),
          &LevelController::RestartLevelNikeAir);
}

// Takes over the shoe and the stages. `states` must be in play order and not empty, because
// front() becomes the current stage. All stages share one handler, which tells from currentState_
// which one has ended.
void LevelController::Store(std::shared_ptr<Units::ShoeController> shoe, std::vector<IGameStateData*> datas,
                            std::vector<std::unique_ptr<FixStates::FixState>> states,
                            void (LevelController::*handler)())
{
    for (const auto& state : states)
        state->OnCompleteState.Add(this, handler);
    currentGameData_.ShoeController = std::move(shoe);
    currentGameData_.ShoeDatas = std::move(datas);
    currentGameData_.ShoeStates = std::move(states);
    currentState_ = currentGameData_.ShoeStates.front().get();
}

// Handles completion for the four-stage shoe, so the spawn it passes on is the other shoe's.
void LevelController::RestartLevelBalenciaga()
{
    AdvanceOrRespawn(&LevelController::SpawnNike);
}

void LevelController::RestartLevelNikeAir()
{
    AdvanceOrRespawn(&LevelController::SpawnBalenciaga);
}

// Looks up the current stage and moves to its successor. With four stages, the end of index 2
// starts index 3, while the end of index 3 has no successor and takes the respawn path.
void LevelController::AdvanceOrRespawn(void (LevelController::*spawn)())
{
    auto& states = currentGameData_.ShoeStates;
    const auto current = std::find_if(states.begin(), states.end(),
                                      [this](const auto& state) { return state.get() == currentState_; });
    if (current != states.end() && std::next(current) != states.end())
    {
        currentState_ = std::next(current)->get();
        // Runs inside the finished stage's raise; that stage stays in the list, so it is not freed
        // while still on the stack.
        currentState_->Init();
        return;
    }
    // The finishing stage's raise is still on the stack: keep it alive until the raise returns.
    auto finished = std::move(currentGameData_.ShoeStates);
    // Cleared before the teardown, so LateTick has nothing to update if the spawn throws.
    currentState_ = nullptr;
    // ShoeStates is empty after the move, so this destroys only the data and the shoe.
    currentGameData_.DestroyData();
    (this->*spawn)();
    retired_ = std::move(finished);
    // Raised last, when the new shoe is stored but its first stage has not had its Init.
    GameRestartedAction.Raise();
}

void LevelController::VictoryLevel() {}

void LevelController::ContinueLevel()
{
    Engine::Log::Error("Please implement it!");
}

} // namespace Game::Level
