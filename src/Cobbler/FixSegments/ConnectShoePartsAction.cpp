/*
 * Waits for a swipe that passes TouchableGesture while a hint rises beside the shoe's Touchable
 * point. Init starts the hint and listens for swipes, FixGesture only sets `change`, and the next
 * Update calls End, which removes the listener and moves the stage on.
 */
#include "Cobbler/FixSegments/ConnectShoePartsAction.h"

#include "Cobbler/FixSegments/TouchableGesture.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Level/StitchStateData.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"

namespace FixSegments
{

ConnectShoePartsAction::ConnectShoePartsAction(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                                               Game::Level::StitchStateData& data,
                                               Game::Input::GameInputController& gameInputController)
    : FixSegment(fixState), gameInputController_(gameInputController), shineTip_(data.shineTip), shoeView_(shoeView)
{
}

ConnectShoePartsAction::~ConnectShoePartsAction()
{
    // A stage restarted mid-step never ran End: the handler must not outlive the step.
    gameInputController_.OnSwipeInProgress.Remove(this, &ConnectShoePartsAction::FixGesture);
}

void ConnectShoePartsAction::Init()
{
    using Engine::Tweening::Tweens;
    change = false;
    shineTip_->SetActive(true);
    Engine::Transform& tip = shineTip_->GetTransform();
    // With the Touchable point at (0, 0, 0) the hint starts at (-0.25, -0.25, 0.2) and rises to y
    // 0.25, level with the point halfway.
    tip.SetPosition(shoeView_.Touchable->Position() + Engine::Vector3(-0.25f, -0.25f, 0.2f));
    // Undisturbed, the hint hides after 2.95 s: 1.2 s delay, 1.0 s rise and 0.75 s rest.
    tweenSequance_ = Tweens::CreateSequence()
                         .SetDelay(1.2f)
                         .Append(Tweens::Move(&tip, tip.Position() + Engine::Vector3(0.0f, 0.5f, 0.0f), 1.0f))
                         .AppendInterval(0.75f);
    // The Ref lets the callback do nothing when the hint object is already gone.
    tweenSequance_.OnComplete().Add(
        [hint = Engine::Ref<Engine::SceneObject>(shineTip_)]
        {
            if (hint)
                hint->SetActive(false);
        });
    gameInputController_.OnSwipeInProgress.Add(this, &ConnectShoePartsAction::FixGesture);
}

void ConnectShoePartsAction::Update()
{
    if (change)
        End();
}

void ConnectShoePartsAction::End()
{
    // The swipe may come before the hint's sequence is over, so the sequence is ended here, before
    // the stage changes.
    tweenSequance_.Kill(true);
    gameInputController_.OnSwipeInProgress.Remove(this, &ConnectShoePartsAction::FixGesture);
    currentState.ChangeState();
}

void ConnectShoePartsAction::FixGesture(Engine::Vector3 swipeStartPos, Engine::Vector3 swipeCurrentPos)
{
    // A failing report leaves `change` as it is, so one passing report is enough.
    if (TouchableGesture::Passes(swipeStartPos, swipeCurrentPos))
        change = true;
}

} // namespace FixSegments
