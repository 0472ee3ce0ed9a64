/*
 * Starts the shoe's parts-fixing animation and ends the step on its completion event. The handler
 * sets `change` and the next Update calls End, so the stage changes in the late tick and not
 * inside the animation's event.
 */
#include "Cobbler/FixSegments/ConnectShoePartsAnimation.h"

#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Units/ShoeView.h"

namespace FixSegments
{

ConnectShoePartsAnimation::ConnectShoePartsAnimation(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView)
    : FixSegment(fixState), shoeView_(&shoeView)
{
}

// Init adds a handler on each run and End removes none, so the loop calls Remove until it reports
// nothing left.
ConnectShoePartsAnimation::~ConnectShoePartsAnimation()
{
    // The handler stays on the view while the shoe lives; it must not outlive the step.
    if (shoeView_)
        while (shoeView_->FixPartActionComplete.Remove(this, &ConnectShoePartsAnimation::AnimationComplete))
        {
        }
}

void ConnectShoePartsAnimation::Init()
{
    change = false;
    shoeView_->FixParts();
    shoeView_->FixPartActionComplete.Add(this, &ConnectShoePartsAnimation::AnimationComplete);
}

void ConnectShoePartsAnimation::Update()
{
    if (change)
        End();
}

void ConnectShoePartsAnimation::End()
{
    currentState.ChangeState();
}

void ConnectShoePartsAnimation::AnimationComplete()
{
    change = true;
}

} // namespace FixSegments
