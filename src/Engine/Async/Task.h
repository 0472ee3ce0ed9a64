#pragma once

#include "Engine/Async/Detail/PromiseBase.h"

#include <coroutine>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine::Async
{

template <class T = void> class Task;

namespace Detail
{

template <class T> class Promise : public PromiseBase
{
public:
    Task<T> get_return_object() noexcept;

    template <class U> void return_value(U&& value) { value_.emplace(std::forward<U>(value)); }

    T TakeResult()
    {
        RethrowIfFailed();
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <> class Promise<void> : public PromiseBase
{
public:
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void TakeResult() { RethrowIfFailed(); }
};

} // namespace Detail

// A main-thread coroutine that starts running when it is called and runs to its first suspension
// before the caller gets the task back. Awaiting it (`co_await std::move(task)` or
// `co_await Foo()`) resumes the awaiting coroutine when it ends and rethrows its error there.
//
// Dropping an unfinished task does not stop it: it runs on, owned by the scheduler, exactly as
// after Forget(). An error that nobody awaits is logged at error level once the task ends;
// TaskCanceled is not logged. See docs/async-and-tweens.md for the teardown rule.
template <class T> class [[nodiscard]] Task
{
public:
    using promise_type = Detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) noexcept : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.done(); }
    bool IsFaulted() const { return IsCompleted() && handle_.promise().HasError(); }
    bool IsCanceled() const { return IsCompleted() && handle_.promise().IsCanceled(); }

    // The result of a completed task; rethrows its error. Consumes a non-void result.
    T GetResult()
    {
        if (!IsCompleted())
            throw std::logic_error("Task::GetResult called on a task that has not completed");
        return handle_.promise().TakeResult();
    }

    // Lets the task run on unowned; an error it ends with is logged.
    void Forget() && { Reset(); }

    class Awaiter
    {
    public:
        explicit Awaiter(Handle handle) noexcept : handle_(handle) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter()
        {
            if (handle_)
            {
                handle_.promise().continuation_ = {};
                handle_.promise().Release();
            }
        }

        bool await_ready() const noexcept { return handle_.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept
        {
            handle_.promise().continuation_ = awaiting;
        }
        T await_resume() { return handle_.promise().TakeResult(); }

    private:
        Handle handle_;
    };

    // Awaiting takes the task over: the awaiting frame owns it until it has resumed.
    Awaiter operator co_await() &&
    {
        if (!handle_)
            throw std::logic_error("awaiting an empty Task");
        return Awaiter(std::exchange(handle_, {}));
    }

private:
    void Reset() noexcept
    {
        if (handle_)
            std::exchange(handle_, {}).promise().Release();
    }

    Handle handle_;
};

namespace Detail
{

template <class T> Task<T> Promise<T>::get_return_object() noexcept
{
    auto handle = std::coroutine_handle<Promise<T>>::from_promise(*this);
    self_ = handle;
    return Task<T>(handle);
}

inline Task<void> Promise<void>::get_return_object() noexcept
{
    auto handle = std::coroutine_handle<Promise<void>>::from_promise(*this);
    self_ = handle;
    return Task<void>(handle);
}

} // namespace Detail

} // namespace Engine::Async
