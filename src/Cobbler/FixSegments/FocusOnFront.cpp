/*
 * Flies the camera along the start path while the look point moves to its opening position over 2
 * s. Init attaches the camera, restarts the path and subscribes PathComplete, which only raises a
 * flag. Update aims the camera first and then ends the step if the flag is up.
 */
#include "Cobbler/FixSegments/FocusOnFront.h"

#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Camera/PathController.h"
#include "Cobbler/Game/Level/GlobalData.h"
#include "Cobbler/Game/Level/GlueStateData.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"

namespace FixSegments
{

FocusOnFront::FocusOnFront(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                           Game::Level::GlueStateData& data, Game::Level::GlobalData& dataGlobal)
    : FixSegment(fixState), shoeView_(shoeView), data_(data), dataGlobal_(dataGlobal),
      startPath_(data.focusOnStartPath)
{
    // These scene changes happen at construction and not in Init, so building the step early
    // changes the shoe early, even while another step is running.
    shoeView_.BrokeShoeSole();
    data_.GlueGun->GetSceneObject().SetActive(false);
}

FocusOnFront::~FocusOnFront()
{
    // Init adds PathComplete on each run, so the loop removes it until none is left. The test
    // skips a path that no longer exists.
    if (startPath_)
        while (startPath_->OnPathComplete.Remove(this, &FocusOnFront::PathComplete))
        {
        }
}

void FocusOnFront::Init()
{
    change = false;
    CameraMoves::Ride(*data_.focusOnStartPath);
    Engine::Tweening::Tweens::Move(shoeView_.CameraLookAt,
                                   dataGlobal_.CameraStartLookAt->GetTransform().Position(), 2.0f)
        .SetFixedStep();
    data_.focusOnStartPath->ResetPath();
    data_.focusOnStartPath->PlayPath();
    data_.focusOnStartPath->OnPathComplete.Add(this, &FocusOnFront::PathComplete);
}

void FocusOnFront::Update()
{
    CameraMoves::LookAtShoe(shoeView_);
    if (change)
        End();
}

void FocusOnFront::End()
{
    currentState.ChangeState();
}

void FocusOnFront::PathComplete()
{
    change = true;
}

} // namespace FixSegments
