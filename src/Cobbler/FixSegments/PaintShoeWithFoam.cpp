/*
 * Starts and closes the foam step, with ColouringStep supplying what lies between. Init frees the
 * camera, switches the foam scene on, connects the meter and shows the shoe's foam state before
 * sending the camera around the shoe. End drops the meter and hides the scene before it changes
 * state.
 */
#include "Cobbler/FixSegments/PaintShoeWithFoam.h"

#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Level/FoamStateData.h"
#include "Cobbler/Game/Level/GlobalData.h"
#include "Cobbler/Game/Units/PodiumContoller.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace FixSegments
{

// Foam is given to the base here and shown again by Init, so a change of shoe state has to touch
// both places.
PaintShoeWithFoam::PaintShoeWithFoam(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                                     Game::Level::FoamStateData& data, Game::Level::GlobalData& dataGlobal)
    : ColouringStep(fixState, shoeView, Game::Units::ShoeController::ShoeState::Foam), data_(data),
      dataGlobal_(dataGlobal)
{
}

void PaintShoeWithFoam::Init()
{
    change = false;
    CameraMoves::Detach();
    data_.GetSceneObject().SetActive(true);
    CameraMoves::Restart(shoeView_);
    SubscribeMeter();
    shoeView_.ShowByState(Game::Units::ShoeController::ShoeState::Foam);
    CameraMoves::FlyAround(shoeView_, data_.AroundPoint->GetTransform().Position(), dataGlobal_.Podium->GetTransform());
    data_.paint->SetActive(true);
    data_.spray->SetActive(true);
}

void PaintShoeWithFoam::End()
{
    UnsubscribeMeter();
    data_.GetSceneObject().SetActive(false);
    currentState.ChangeState();
}

} // namespace FixSegments
