/*
 * Places a marker near the shoe's touchable point and waits for a swipe that TouchableGesture
 * accepts. FixGesture only raises a flag while the swipe is being reported; the next Update calls
 * End, which unsubscribes, hides the marker and moves the state on.
 */
#include "Cobbler/FixSegments/FixWithNeedleAction.h"

#include "Cobbler/FixSegments/TouchableGesture.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Level/StitchStateData.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace FixSegments
{

FixWithNeedleAction::FixWithNeedleAction(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                                         Game::Level::StitchStateData& data,
                                         Game::Input::GameInputController& gameInputController)
    : FixSegment(fixState), gameInputController_(gameInputController), shineTip_(data.shineTip), shoeView_(shoeView)
{
}

FixWithNeedleAction::~FixWithNeedleAction()
{
    // The controller is held by reference, so it must still exist here; this also unsubscribes a
    // step that is destroyed before End.
    gameInputController_.OnSwipeInProgress.Remove(this, &FixWithNeedleAction::FixGesture);
}

void FixWithNeedleAction::Init()
{
    change = false;
    shineTip_->SetActive(true);
    // The marker is shifted by 0.1 down the x axis and 0.1 up the y axis: a touchable point at (1,
    // 2, 0) puts it at (0.9, 2.1, 0).
    shineTip_->GetTransform().SetPosition(shoeView_.Touchable->Position() + Engine::Vector3(-0.1f, 0.1f, 0.0f));
    gameInputController_.OnSwipeInProgress.Add(this, &FixWithNeedleAction::FixGesture);
}

void FixWithNeedleAction::Update()
{
    if (change)
        End();
}

void FixWithNeedleAction::End()
{
    gameInputController_.OnSwipeInProgress.Remove(this, &FixWithNeedleAction::FixGesture);
    shineTip_->SetActive(false);
    currentState.ChangeState();
}

void FixWithNeedleAction::FixGesture(Engine::Vector3 swipeStartPos, Engine::Vector3 swipeCurrentPos)
{
    if (TouchableGesture::Passes(swipeStartPos, swipeCurrentPos))
        change = true;
}

} // namespace FixSegments
