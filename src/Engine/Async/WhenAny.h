#pragma once

#include "Engine/Async/CompletionSource.h"
#include "Engine/Async/Task.h"

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Async
{

// WhenAny completes when the first of the tasks completes, with that task's index (and value), or
// rethrows that task's error. The other tasks run on unowned, like forgotten tasks: their values
// are dropped and their errors logged. An empty list is an error.

namespace Detail
{

template <class T>
using AnyResult = std::conditional_t<std::is_void_v<T>, std::size_t, std::pair<std::size_t, T>>;

template <class T>
Task<void> WatchFirst(Task<T> task, std::size_t index, CompletionSource<AnyResult<T>> first)
{
    try
    {
        if constexpr (std::is_void_v<T>)
        {
            co_await std::move(task);
            first.TrySetResult(index);
        }
        else
        {
            auto value = co_await std::move(task);
            if (!first.IsCompleted())
                first.TrySetResult(AnyResult<T>(index, std::move(value)));
        }
    }
    catch (...)
    {
        // A loser's error is nobody's answer: rethrown here, it is logged as unobserved.
        if (!first.TrySetException(std::current_exception()))
            throw;
    }
}

} // namespace Detail

template <class T> Task<Detail::AnyResult<T>> WhenAny(std::vector<Task<T>> tasks)
{
    if (tasks.empty())
        throw std::invalid_argument("WhenAny needs at least one task");
    CompletionSource<Detail::AnyResult<T>> first;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        Detail::WatchFirst(std::move(tasks[i]), i, first).Forget();
    co_return co_await first.GetTask();
}

template <class... T>
requires(sizeof...(T) > 0 && (std::is_void_v<T> && ...)) Task<std::size_t> WhenAny(Task<T>... tasks)
{
    std::vector<Task<void>> all;
    all.reserve(sizeof...(T));
    (all.push_back(std::move(tasks)), ...);
    co_return co_await WhenAny(std::move(all));
}

} // namespace Engine::Async
