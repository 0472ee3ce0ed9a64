/*
 * Shows the needle, starts its fixing motion and waits for the needle's completion event. The
 * handler sets a flag that Update polls, and End passes control to the fix state without hiding
 * the needle itself.
 */
#include "Cobbler/FixSegments/FixWithNeedleAnimation.h"

#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Level/StitchStateData.h"
#include "Cobbler/Game/Units/NeedleView.h"
#include "Engine/Core/SceneObject.h"

namespace FixSegments
{

FixWithNeedleAnimation::FixWithNeedleAnimation(FixStates::FixState& fixState, Game::Units::ShoeView&,
                                               Game::Level::StitchStateData& data)
    : FixSegment(fixState), needle_(data.NeedleView)
{
}

FixWithNeedleAnimation::~FixWithNeedleAnimation()
{
    // End keeps the handler subscribed, so it is taken off here, once for each Init that added it.
    // A null needle_ is skipped.
    if (needle_)
        while (needle_->NeedleFixPartCompleteAction.Remove(this, &FixWithNeedleAnimation::AnimationComplete))
        {
        }
}

void FixWithNeedleAnimation::Init()
{
    change = false;
    needle_->GetSceneObject().SetActive(true);
    needle_->ShowNeedle(true);
    needle_->NeedleFixParts();
    needle_->NeedleFixPartCompleteAction.Add(this, &FixWithNeedleAnimation::AnimationComplete);
}

void FixWithNeedleAnimation::Update()
{
    if (change)
        End();
}

void FixWithNeedleAnimation::End()
{
    currentState.ChangeState();
}

void FixWithNeedleAnimation::AnimationComplete()
{
    change = true;
}

} // namespace FixSegments
