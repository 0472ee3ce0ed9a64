/*
 * Moves the camera in two stages: a 0.5 s tween to the finish path's object, then the ride along
 * the path itself. Arrived links them: it runs when the tween completes and sets lookAt_, so until
 * then Update leaves the camera's direction alone. The path's callback then sets change, and the
 * next Update ends the step and switches the needle object off.
 */
#include "Cobbler/FixSegments/FocusOnFinish.h"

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

FocusOnFinish::FocusOnFinish(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                             Game::Level::StitchStateData& data)
    : FixSegment(fixState), shoeView_(shoeView), data_(data)
{
}

void FocusOnFinish::Init()
{
    change = false;
    lookAt_ = false;
    data_.focusOnFinishPath->ResetPath();
    Engine::Tweening::Tweens::Move(&CameraMoves::MainCamera(), data_.focusOnFinishPath->GetTransform().Position(), 0.5f)
        .SetFixedStep()
        .OnComplete()
        .Add(WhileAlive([this] { Arrived(); }));
}

void FocusOnFinish::Arrived()
{
    using Engine::Tweening::Tweens;
    lookAt_ = true;
    CameraMoves::Ride(*data_.focusOnFinishPath);
    data_.NeedleView->ShowNeedle(false);
    // Both look point moves are created at once, so their delays set the order: the first runs
    // from 0.4 s to 1.65 s, the second from 1.6 s to 2.45 s, ending at the origin.
    Tweens::Move(shoeView_.CameraLookAt, data_.StartLookPoint->Position(), 1.25f).SetDelay(0.4f);
    Tweens::Move(shoeView_.CameraLookAt, Engine::Vector3(0.0f), 0.85f).SetDelay(1.6f);
    data_.focusOnFinishPath->PlayPath();
    data_.focusOnFinishPath->OnPathComplete.Set(WhileAlive([this] { change = true; }));
}

void FocusOnFinish::Update()
{
    if (lookAt_)
        CameraMoves::LookAtShoe(shoeView_);
    if (change)
        End();
}

void FocusOnFinish::End()
{
    data_.NeedleView->GetSceneObject().SetActive(false);
    currentState.ChangeState();
}

} // namespace FixSegments
