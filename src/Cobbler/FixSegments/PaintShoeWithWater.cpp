/*
 * Starts and closes the water step on top of ColouringStep. Init switches the water scene on,
 * restarts the view, connects the meter, shows the shoe's water state and sends the camera around
 * the shoe. End hides the scene and drops the meter before it changes state.
 */
#include "Cobbler/FixSegments/PaintShoeWithWater.h"

#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Level/GlobalData.h"
#include "Cobbler/Game/Level/WaterStateData.h"
#include "Cobbler/Game/Units/PodiumContoller.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace FixSegments
{

PaintShoeWithWater::PaintShoeWithWater(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                                       Game::Level::WaterStateData& data, Game::Level::GlobalData& dataGlobal)
    : ColouringStep(fixState, shoeView, Game::Units::ShoeController::ShoeState::Water), data_(data),
      dataGlobal_(dataGlobal)
{
}

void PaintShoeWithWater::Init()
{
    data_.GetSceneObject().SetActive(true);
    CameraMoves::Restart(shoeView_);
    SubscribeMeter();
    // The podium plays in the opposite direction to the one PaintShoeWithSpray starts with
    // PlayForward.
    dataGlobal_.Podium->PlayBackward();
    shoeView_.ShowByState(Game::Units::ShoeController::ShoeState::Water);
    change = false;
    CameraMoves::Detach();
    CameraMoves::FlyAround(shoeView_, data_.AroundPoint->GetTransform().Position(), dataGlobal_.Podium->GetTransform());
    data_.paint->SetActive(true);
    data_.spray->SetActive(true);
}

void PaintShoeWithWater::End()
{
    data_.GetSceneObject().SetActive(false);
    UnsubscribeMeter();
    currentState.ChangeState();
}

} // namespace FixSegments
