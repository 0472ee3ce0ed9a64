/*
 * Runs the steps one at a time: Update drives the current one until it calls ChangeState, which
 * starts the next or raises OnCompleteState.
 */
#include "Cobbler/FixStates/SegmentedState.h"

#include <algorithm>

namespace FixStates
{

void SegmentedState::Init()
{
    // at(0) throws std::out_of_range for a stage without steps.
    currentSegment_ = fixSegments_.at(0).get();
    currentSegment_->Init();
}

void SegmentedState::OnComplete()
{
    OnCompleteState.Raise();
}

void SegmentedState::Update()
{
    if (currentSegment_)
        currentSegment_->Update();
}

void SegmentedState::ChangeState()
{
    const auto current = std::find_if(fixSegments_.begin(), fixSegments_.end(),
                                      [this](const auto& segment) { return segment.get() == currentSegment_; });
    const auto next = current == fixSegments_.end() ? current : std::next(current);
    if (next == fixSegments_.end())
    {
        OnComplete();
        return;
    }
    // Set before Init, so a step that calls ChangeState from its own Init moves on from itself and
    // not from its predecessor.
    currentSegment_ = next->get();
    currentSegment_->Init();
}

} // namespace FixStates
