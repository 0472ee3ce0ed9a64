/*
 * Keeps the camera on the shoe until the player swipes up far enough. Init subscribes to swipe
 * progress, FixGesture tests each report with IsSwipeUp, and Update ends the step once the flag is
 * up. Only Init clears the flag, so pulling the finger back does not undo a swipe that has already
 * passed.
 */
#include "Cobbler/FixSegments/FixSoleWithAction.h"

#include "Cobbler/Core/Signals/ShowTipSignal.h"
#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Level/GlueStateData.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/SignalBus.h"

namespace FixSegments
{

FixSoleWithAction::FixSoleWithAction(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                                     Game::Level::GlueStateData& data,
                                     Game::Input::GameInputController& gameInputController,
                                     Engine::Di::SignalBus& signalBus)
    : FixSegment(fixState), shoeView_(shoeView), data_(data), gameInputController_(gameInputController),
      signalBus_(signalBus)
{
}

FixSoleWithAction::~FixSoleWithAction()
{
    // Covers a step destroyed before End, which would otherwise leave the controller with a
    // handler on a dead object.
    gameInputController_.OnSwipeInProgress.Remove(this, &FixSoleWithAction::FixGesture);
}

bool FixSoleWithAction::IsSwipeUp(Engine::Vector3 swipeStartPos, Engine::Vector3 swipeCurrentPos)
{
    // The two limits differ at the edge: from (0, 100) to (0, 300) the rise of 200 passes, but a
    // distance of exactly 200 does not. From (0, 100) to (20, 300) the distance is about 201, so
    // the swipe counts.
    return swipeCurrentPos.y > swipeStartPos.y && swipeCurrentPos.y - swipeStartPos.y >= MinSwipe &&
           glm::distance(swipeStartPos, swipeCurrentPos) > MinSwipe;
}

void FixSoleWithAction::Init()
{
    change = false;
    gameInputController_.OnSwipeInProgress.Add(this, &FixSoleWithAction::FixGesture);
    data_.GlueGun->GetSceneObject().SetActive(false);
    signalBus_.Fire(Core::Signals::ShowTipSignal{true, "Swipe up"});
}

void FixSoleWithAction::Update()
{
    CameraMoves::LookAtShoe(shoeView_);
    if (change)
        End();
}

void FixSoleWithAction::End()
{
    gameInputController_.OnSwipeInProgress.Remove(this, &FixSoleWithAction::FixGesture);
    currentState.ChangeState();
}

void FixSoleWithAction::FixGesture(Engine::Vector3 swipeStartPos, Engine::Vector3 swipeCurrentPos)
{
    if (IsSwipeUp(swipeStartPos, swipeCurrentPos))
        change = true;
}

} // namespace FixSegments
