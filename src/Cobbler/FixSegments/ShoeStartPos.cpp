/*
 * Sets the shoe, needle and camera up for stitching and hands over without waiting for the camera
 * path to end. Init does the work and leaves `change` true, so the first Update turns the camera
 * to the shoe once and calls End.
 */
#include "Cobbler/FixSegments/ShoeStartPos.h"

#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Camera/PathController.h"
#include "Cobbler/Game/Level/StitchStateData.h"
#include "Cobbler/Game/Units/NeedleView.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"

namespace FixSegments
{

ShoeStartPos::ShoeStartPos(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                           Game::Level::StitchStateData& data, Game::Input::GameInputController&)
    : FixSegment(fixState), shoeView_(shoeView), data_(data)
{
}

void ShoeStartPos::Init()
{
    CameraMoves::Restart(shoeView_);
    data_.NeedleView->GetSceneObject().SetActive(false);
    change = false;
    CameraMoves::Ride(*data_.focusOnStartPosPath);
    // The duration of 0 places the look-at point at once instead of gliding it there.
    Engine::Tweening::Tweens::Move(shoeView_.CameraLookAt, data_.StartLookPoint->Position(), 0.0f);
    data_.focusOnStartPosPath->PlayPath();
    data_.focusOnStartPosPath->OnPathComplete.Add(this, &ShoeStartPos::PathComplete);
    shoeView_.BrokeParts();
    change = true;
}

void ShoeStartPos::Update()
{
    CameraMoves::LookAtShoe(shoeView_);
    if (change)
        End();
}

void ShoeStartPos::End()
{
    // Unsubscribes first: ChangeState runs the next step's Init before it returns, while this path
    // may still be playing.
    data_.focusOnStartPosPath->OnPathComplete.Remove(this, &ShoeStartPos::PathComplete);
    currentState.ChangeState();
}

void ShoeStartPos::PathComplete()
{
    change = true;
}

} // namespace FixSegments
