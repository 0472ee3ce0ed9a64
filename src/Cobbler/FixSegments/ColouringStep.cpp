/*
 * Ends a colouring step when the coverage meter for its shoe state reports completion. A derived
 * step subscribes through SubscribeMeter; the event sets `change`, and the next Update calls the
 * derived End.
 */
#include "Cobbler/FixSegments/ColouringStep.h"

#include "Cobbler/FixSegments/CameraMoves.h"
#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Cobbler/Game/Units/ShoeView.h"

namespace FixSegments
{

ColouringStep::ColouringStep(FixStates::FixState& fixState, Game::Units::ShoeView& shoeView,
                             Game::Units::ShoeController::ShoeState state)
    : FixSegment(fixState), shoeView_(shoeView), state_(state)
{
}

ColouringStep::~ColouringStep()
{
    // Covers a step destroyed before its End has run.
    UnsubscribeMeter();
}

void ColouringStep::Update()
{
    CameraMoves::LookAtShoe(shoeView_);
    if (change)
        End();
}

void ColouringStep::SubscribeMeter()
{
    meter_ = &shoeView_.GetSprayProgress(state_);
    meter_->OnPaintingFinish.Add(this, &ColouringStep::PaintingFinish);
}

void ColouringStep::UnsubscribeMeter()
{
    // Empty when nothing was subscribed or the meter is gone; then there is nothing to remove.
    if (meter_)
        meter_->OnPaintingFinish.Remove(this, &ColouringStep::PaintingFinish);
}

void ColouringStep::PaintingFinish(Game::Painting::PaintingTargetType)
{
    change = true;
}

} // namespace FixSegments
