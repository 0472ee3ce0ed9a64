/*
 * Sends the camera along the break path while it keeps looking at the shoe, and ends when the path
 * completes. Init sets up the ride; Update turns the camera on each call and checks the flag that
 * the path callback sets.
 */
#include "Cobbler/FixSegments/FocusOnBreakage.h"

#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Camera/PathController.h"
#include "Cobbler/Game/Level/StitchStateData.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"

namespace FixSegments
{

FocusOnBreakage::FocusOnBreakage(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                                 Game::Level::StitchStateData& data)
    : FixSegment(fixState), shoeView_(shoeView), data_(data)
{
}

void FocusOnBreakage::Init()
{
    change = false;
    CameraMoves::Ride(*data_.focusOnBreakPath);
    // The look point rests for 1.2 s and then moves for 1 s, so it arrives about 2.2 s after Init.
    Engine::Tweening::Tweens::Move(shoeView_.CameraLookAt, data_.StitchLookPoint->Position(), 1.0f).SetDelay(1.2f);
    data_.focusOnBreakPath->ResetPath();
    data_.focusOnBreakPath->PlayPath();
    data_.focusOnBreakPath->OnPathComplete.Set(WhileAlive([this] { change = true; }));
}

void FocusOnBreakage::Update()
{
    CameraMoves::LookAtShoe(shoeView_);
    if (change)
        End();
}

void FocusOnBreakage::End()
{
    currentState.ChangeState();
}

} // namespace FixSegments
