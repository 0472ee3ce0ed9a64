#pragma once

#include "Engine/Async/Detail/IntrusiveList.h"

#include <coroutine>
#include <exception>

namespace Engine::Async::Detail
{

// State shared by every task promise. The list node links the frame into the scheduler's set of
// detached frames while nobody owns it.
class PromiseBase : public ListNode
{
public:
    struct FinalAwaiter
    {
        PromiseBase* promise;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) noexcept;
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {this}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    // The owning Task gives the frame up: a finished frame is destroyed (logging an error nobody
    // awaited), an unfinished one is handed to the scheduler, or destroyed when none runs.
    void Release() noexcept;

    // Logs a stored error that nobody awaited; cancellations are not errors.
    void ReportUnobserved() noexcept;

    void RethrowIfFailed()
    {
        observed_ = true;
        if (error_)
            std::rethrow_exception(error_);
    }

    bool HasError() const { return error_ != nullptr; }
    bool IsCanceled() const;

    std::coroutine_handle<> continuation_;
    std::coroutine_handle<> self_;

private:
    std::exception_ptr error_;
    bool observed_ = false;
    bool detached_ = false;
};

} // namespace Engine::Async::Detail
