#pragma once

#include "Engine/Core/Event.h"

namespace FixSegments
{
class FixSegment;
}

namespace FixStates
{

// A repair stage: an ordered list of steps run one after the other from the level loop's late
// tick. OnCompleteState is raised when its last step has ended.
class FixState
{
public:
    virtual ~FixState() = default;

    Engine::Event<> OnCompleteState;

    virtual void Init() = 0;
    virtual void OnComplete() = 0;
    virtual void Update() = 0;
    virtual void ChangeState() = 0;

    // The running step; null before Init.
    virtual const FixSegments::FixSegment* CurrentSegment() const = 0;
};

} // namespace FixStates
