/*
 * Starts and closes the spraying step on top of ColouringStep. Init restarts the view, connects
 * the meter, shows the shoe's paint state, runs the podium forward and sends the camera around the
 * shoe, then switches the paint objects on. End drops the meter subscription before it changes
 * state.
 */
#include "Cobbler/FixSegments/PaintShoeWithSpray.h"

#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Level/GlobalData.h"
#include "Cobbler/Game/Level/PaintStateData.h"
#include "Cobbler/Game/Units/PodiumContoller.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace FixSegments
{

PaintShoeWithSpray::PaintShoeWithSpray(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                                       Game::Level::PaintStateData& data, Game::Level::GlobalData& dataGlobal)
    : ColouringStep(fixState, shoeView, Game::Units::ShoeController::ShoeState::Paint), data_(data),
      dataGlobal_(dataGlobal)
{
}

void PaintShoeWithSpray::Init()
{
    CameraMoves::Restart(shoeView_);
    SubscribeMeter();
    shoeView_.ShowByState(Game::Units::ShoeController::ShoeState::Paint);
    change = false;
    CameraMoves::Detach();
    dataGlobal_.Podium->PlayForward();
    CameraMoves::FlyAround(shoeView_, data_.AroundPoint->GetTransform().Position(), dataGlobal_.Podium->GetTransform());
    data_.Podium->SetActive(true);
    data_.Paint->SetActive(true);
    data_.Spray->SetActive(true);
}

void PaintShoeWithSpray::End()
{
    // Paint and Spray are not switched off here; ShoeFinishCleaning does that in its Init when it
    // is given the same PaintStateData.
    UnsubscribeMeter();
    currentState.ChangeState();
}

} // namespace FixSegments
