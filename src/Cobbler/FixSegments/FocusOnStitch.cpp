/*
 * Moves the camera along the stitch path and ends when that path completes. Init attaches the
 * camera, restarts the path and registers a callback that sets a flag; Update calls End once the
 * flag is set.
 */
#include "Cobbler/FixSegments/FocusOnStitch.h"

#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Camera/PathController.h"
#include "Cobbler/Game/Level/StitchStateData.h"

namespace FixSegments
{

FocusOnStitch::FocusOnStitch(FixStates::FixState& fixState, Game::Units::ShoeView&, Game::Level::StitchStateData& data)
    : FixSegment(fixState), data_(data)
{
}

void FocusOnStitch::Init()
{
    change = false;
    CameraMoves::Ride(*data_.focusOnStitchPath);
    data_.focusOnStitchPath->ResetPath();
    data_.focusOnStitchPath->PlayPath();
    data_.focusOnStitchPath->OnPathComplete.Set(WhileAlive([this] { change = true; }));
}

void FocusOnStitch::Update()
{
    if (change)
        End();
}

void FocusOnStitch::End()
{
    currentState.ChangeState();
}

} // namespace FixSegments
