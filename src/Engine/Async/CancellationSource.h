#pragma once

#include "Engine/Async/CancellationToken.h"

#include <memory>

namespace Engine::Async
{

// Requests cancellation of the waits given its tokens. Copies share one state; cancelling is
// permanent. A wait sees the request at the scheduler's next pass, in the same frame's
// continuations phase when cancelled before it.
class CancellationSource
{
public:
    CancellationSource() : state_(std::make_shared<Detail::CancellationState>()) {}

    void Cancel() { state_->canceled.store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return state_->canceled.load(std::memory_order_acquire); }
    CancellationToken Token() const { return CancellationToken(state_); }

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

} // namespace Engine::Async
