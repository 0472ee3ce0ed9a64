/*
 * Waits for the shoe view's sole-fixing event and then hands control back to the fix state. Init
 * subscribes and starts the fix, the event handler raises a flag, and Update calls End the next
 * time it sees that flag.
 */
#include "Cobbler/FixSegments/FixSoleAnimation.h"

#include "Cobbler/Core/Signals/ShowTipSignal.h"
#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Engine/Di/SignalBus.h"

namespace FixSegments
{

FixSoleAnimation::FixSoleAnimation(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                                   Engine::Di::SignalBus& signalBus)
    : FixSegment(fixState), shoeView_(&shoeView), signalBus_(signalBus)
{
}

FixSoleAnimation::~FixSoleAnimation()
{
    if (shoeView_)
        shoeView_->FixSoleActionComplete.Remove(this, &FixSoleAnimation::AnimationComplete);
}

void FixSoleAnimation::Init()
{
    change = false;
    // Subscribed before FixShoeSole starts, so even an immediate completion event is caught.
    shoeView_->FixSoleActionComplete.Add(this, &FixSoleAnimation::AnimationComplete);
    signalBus_.Fire(Core::Signals::ShowTipSignal{false, "Tap and hold"});
    shoeView_->FixShoeSole();
}

void FixSoleAnimation::Update()
{
    if (change)
        End();
}

void FixSoleAnimation::End()
{
    // Taken off before the state moves on, so later completion events no longer reach this step.
    shoeView_->FixSoleActionComplete.Remove(this, &FixSoleAnimation::AnimationComplete);
    currentState.ChangeState();
}

void FixSoleAnimation::AnimationComplete()
{
    change = true;
}

} // namespace FixSegments
