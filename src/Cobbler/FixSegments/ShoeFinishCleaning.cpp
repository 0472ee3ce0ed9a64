/*
 * Shows the cleared shoe, returns it and the camera to their start view, waits a while and then
 * ends the step. Init starts three tweens of 1.5 s, and only the camera's has a completion
 * callback. That callback, Arrived, hides the paint scene and stamps the time from which Update
 * measures the wait.
 */
#include "Cobbler/FixSegments/ShoeFinishCleaning.h"

#include "Cobbler/Core/Signals/ShowTipSignal.h"
#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Level/GlobalData.h"
#include "Cobbler/Game/Level/PaintStateData.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/SignalBus.h"
#include "Engine/Tweening/Tweens.h"

namespace FixSegments
{

ShoeFinishCleaning::ShoeFinishCleaning(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                                       Game::Level::PaintStateData& data, Game::Level::GlobalData& dataGlobal,
                                       Engine::Di::SignalBus& signalBus)
    : FixSegment(fixState), shoeView_(shoeView), data_(data), dataGlobal_(dataGlobal), signalBus_(signalBus)
{
}

void ShoeFinishCleaning::Init()
{
    using Engine::Tweening::Tweens;
    change = false;
    // Empty means the camera has not arrived yet; an old stamp from an earlier run could end this
    // one at once.
    waitStart_.reset();
    CameraMoves::Detach();
    data_.Spray->SetActive(false);
    data_.Paint->SetActive(false);
    signalBus_.Fire(Core::Signals::ShowTipSignal{true, "Perfect!"});
    shoeView_.ShowByState(Game::Units::ShoeController::ShoeState::Clear);
    Tweens::Move(shoeView_.CameraLookAt, dataGlobal_.CameraStartLookAt->GetTransform().Position(), 1.5f)
        .SetFixedStep();
    Engine::Transform& shoe = shoeView_.GetTransform();
    // With no parent, the shoe is not carried along by a parent's motion while the tween turns it.
    shoe.SetParent(nullptr, true);
    Tweens::Rotate(&shoe, Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), 1.5f);
    Tweens::Move(&CameraMoves::MainCamera(), dataGlobal_.CameraStartPosition->GetTransform().Position(), 1.5f)
        .SetFixedStep()
        .OnComplete()
        .Add(WhileAlive([this] { Arrived(); }));
}

void ShoeFinishCleaning::Arrived()
{
    data_.GetSceneObject().SetActive(false);
    waitStart_ = Engine::Time::TimeSinceStart();
}

void ShoeFinishCleaning::Update()
{
    // The wait counts from arrival, not from Init: if the camera arrives at 11.5 s, change is set
    // by the first Update at or after 11.5 + WaitSeconds.
    if (waitStart_ && Engine::Time::TimeSinceStart() - *waitStart_ >= WaitSeconds)
        change = true;
    CameraMoves::LookAtShoe(shoeView_);
    if (change)
        End();
}

void ShoeFinishCleaning::End()
{
    currentState.ChangeState();
}

} // namespace FixSegments
