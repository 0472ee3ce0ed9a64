#pragma once

#include "Engine/Async/Detail/IntrusiveList.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/TaskCanceled.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine::Async
{

namespace Detail
{

template <class T> struct CompletionValue
{
    std::optional<T> value;
    template <class U> void Set(U&& v) { value.emplace(std::forward<U>(v)); }
    T Get() const { return *value; }
};

template <> struct CompletionValue<void>
{
    void Set() {}
    void Get() const {}
};

template <class T> struct CompletionState
{
    bool completed = false;
    std::exception_ptr error;
    CompletionValue<T> value;
    IntrusiveList waiters;

    class Awaiter : public ListNode
    {
    public:
        explicit Awaiter(std::shared_ptr<CompletionState> state) : state_(std::move(state)) {}
        bool await_ready() const noexcept { return state_->completed; }
        void await_suspend(std::coroutine_handle<> waiting)
        {
            waiting_ = waiting;
            state_->waiters.PushBack(*this);
        }
        T await_resume() const
        {
            if (state_->error)
                std::rethrow_exception(state_->error);
            return state_->value.Get();
        }
        void Resume() { waiting_.resume(); }

    private:
        std::shared_ptr<CompletionState> state_;
        std::coroutine_handle<> waiting_;
    };

    // Waiters resume inline, one at a time; a waiter destroyed meanwhile has left the list.
    void ResumeWaiters()
    {
        while (ListNode* node = waiters.PopFront())
            static_cast<Awaiter*>(node)->Resume();
    }
};

} // namespace Detail

// A task completed by hand: every task from GetTask() completes when one of the TrySet calls
// first succeeds, resuming its awaiters inline in the completing call. Copies share one state.
// Main thread only (worker threads go through MainThread::Post). A non-void value is copied to
// each awaiter.
template <class T = void> class CompletionSource
{
    static_assert(std::is_void_v<T> || std::is_copy_constructible_v<T>,
                  "a completion source hands each awaiter a copy of its value");
    using State = Detail::CompletionState<T>;

public:
    CompletionSource() : state_(std::make_shared<State>()) {}

    bool IsCompleted() const { return state_->completed; }

    template <class... U> bool TrySetResult(U&&... value)
    {
        if (state_->completed)
            return false;
        state_->value.Set(std::forward<U>(value)...);
        return Complete();
    }

    bool TrySetException(std::exception_ptr error)
    {
        if (state_->completed)
            return false;
        state_->error = std::move(error);
        return Complete();
    }

    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(TaskCanceled())); }

    Task<T> GetTask() const { return Wait(state_); }

private:
    bool Complete()
    {
        // The state is kept alive while waiters run, whatever they do to this source.
        auto state = state_;
        state->completed = true;
        state->ResumeWaiters();
        return true;
    }

    static Task<T> Wait(std::shared_ptr<State> state)
    {
        co_return co_await typename State::Awaiter(std::move(state));
    }

    std::shared_ptr<State> state_;
};

} // namespace Engine::Async
