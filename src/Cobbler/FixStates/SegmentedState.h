#pragma once

#include "Cobbler/FixStates/FixState.h"
#include "Cobbler/FixSegments/FixSegment.h"

#include <memory>
#include <vector>

namespace FixStates
{

// The run of a stage shared by all five: the steps are added once, in the constructor, and run
// in that order; the next step's Init runs inside the ChangeState of the one that ended.
class SegmentedState : public FixState
{
public:
    void Init() override;
    void OnComplete() override;
    void Update() override;
    void ChangeState() override;

    const FixSegments::FixSegment* CurrentSegment() const override { return currentSegment_; }
    std::size_t SegmentCount() const { return fixSegments_.size(); }

protected:
    template <class Segment, class... Args> void Add(Args&&... args)
    {
        fixSegments_.push_back(std::make_unique<Segment>(*this, std::forward<Args>(args)...));
    }

private:
    std::vector<std::unique_ptr<FixSegments::FixSegment>> fixSegments_;
    FixSegments::FixSegment* currentSegment_ = nullptr;
};

} // namespace FixStates
