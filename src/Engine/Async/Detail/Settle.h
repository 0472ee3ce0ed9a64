/*
 * Turns the way a task ends, with a value or an exception, into a plain Outcome, so that a caller
 * such as WhenAll can await several tasks in turn and deal with errors afterwards.
 */
#pragma once

#include "Engine/Async/Task.h"

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine::Async::Detail
{

template <class T> struct Outcome
{
    std::optional<T> value;
    std::exception_ptr error;
};

template <> struct Outcome<void>
{
    std::exception_ptr error;
};

// Awaits a task and hands back its value or error without throwing.
template <class T> Task<Outcome<T>> Settle(Task<T> task)
{
    Outcome<T> outcome;
    try
    {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            outcome.value.emplace(co_await std::move(task));
    }
    catch (...)
    {
        // TaskCanceled lands here too, so a cancellation reaches the caller as an ordinary error.
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

} // namespace Engine::Async::Detail
