/*
 * Flies the camera around the shoe and then waits for a tap to finish the step. Init shows the tip
 * and starts the flight; the flight's callback subscribes Restart to OnTap; Restart hides the tip
 * and sets `change`; the next Update sees the flag and calls End.
 */
#include "Cobbler/FixSegments/TapToRestart.h"

#include "Cobbler/Core/Signals/ShowTipSignal.h"
#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Level/GlobalData.h"
#include "Cobbler/Game/Level/PaintStateData.h"
#include "Cobbler/Game/Units/PodiumContoller.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/SignalBus.h"

namespace FixSegments
{

TapToRestart::TapToRestart(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                           Game::Level::PaintStateData& data, Game::Level::GlobalData& dataGlobal,
                           Game::Input::GameInputController& gameInputController, Engine::Di::SignalBus& signalBus)
    : FixSegment(fixState), shoeView_(shoeView), data_(data), dataGlobal_(dataGlobal),
      gameInputController_(gameInputController), signalBus_(signalBus)
{
}

TapToRestart::~TapToRestart()
{
    // The step can be destroyed after subscribing but before End has run; the input controller
    // would then keep a handler to a dead object.
    gameInputController_.OnTap.Remove(this, &TapToRestart::Restart);
}

void TapToRestart::Init()
{
    CameraMoves::Restart(shoeView_);
    signalBus_.Fire(Core::Signals::ShowTipSignal{true, "Tap to continue"});
    change = false;
    CameraMoves::Detach();
    // OnTap is joined only in the callback, so taps during the flight do nothing.
    CameraMoves::FlyAround(shoeView_, data_.AroundPoint->GetTransform().Position(), dataGlobal_.Podium->GetTransform(),
                           WhileAlive([this] { gameInputController_.OnTap.Add(this, &TapToRestart::Restart); }));
}

void TapToRestart::Update()
{
    CameraMoves::LookAtShoe(shoeView_);
    if (change)
        End();
}

void TapToRestart::End()
{
    gameInputController_.OnTap.Remove(this, &TapToRestart::Restart);
    currentState.ChangeState();
}

void TapToRestart::Restart(Engine::Vector3)
{
    signalBus_.Fire(Core::Signals::ShowTipSignal{false, ""});
    // Only sets a flag, so the step change happens in Update and not in the middle of OnTap's
    // raise.
    change = true;
}

} // namespace FixSegments
