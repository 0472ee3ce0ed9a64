#pragma once

#include <atomic>
#include <memory>

namespace Engine::Async
{

namespace Detail
{
struct CancellationState
{
    std::atomic<bool> canceled{false};
};
} // namespace Detail

// Read side of a CancellationSource. A default token is never cancelled. Reading is safe from any
// thread; waits of the scheduler that take a token complete with TaskCanceled once it is cancelled.
class CancellationToken
{
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const Detail::CancellationState> state)
        : state_(std::move(state))
    {
    }

    bool CanBeCanceled() const { return state_ != nullptr; }
    bool IsCancellationRequested() const
    {
        return state_ && state_->canceled.load(std::memory_order_acquire);
    }

    // Throws TaskCanceled when cancellation was requested.
    void ThrowIfCancellationRequested() const;

private:
    std::shared_ptr<const Detail::CancellationState> state_;
};

} // namespace Engine::Async
