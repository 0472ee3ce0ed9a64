#pragma once

#include "Engine/Async/Detail/Settle.h"
#include "Engine/Async/Task.h"

#include <exception>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Async
{

// WhenAll completes once every task has completed (the tasks already run; they are awaited in
// order). If any failed, it rethrows the error of the first failed task in argument order after
// all have ended, so no task is left running unobserved.

inline Task<void> WhenAll(std::vector<Task<void>> tasks)
{
    std::exception_ptr firstError;
    for (auto& task : tasks)
    {
        auto outcome = co_await Detail::Settle(std::move(task));
        if (outcome.error && !firstError)
            firstError = outcome.error;
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    std::exception_ptr firstError;
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks)
    {
        auto outcome = co_await Detail::Settle(std::move(task));
        if (outcome.error)
        {
            if (!firstError)
                firstError = outcome.error;
        }
        else if (!firstError)
            results.push_back(std::move(*outcome.value));
    }
    if (firstError)
        std::rethrow_exception(firstError);
    co_return results;
}

template <class... T>
requires(std::is_void_v<T>&&...) Task<void> WhenAll(Task<T>... tasks)
{
    std::vector<Task<void>> all;
    all.reserve(sizeof...(T));
    (all.push_back(std::move(tasks)), ...);
    co_await WhenAll(std::move(all));
}

namespace Detail
{

template <class Head, class... Rest>
Task<std::tuple<Outcome<Head>, Outcome<Rest>...>> SettleAll(Task<Head> head, Task<Rest>... rest)
{
    auto first = co_await Settle(std::move(head));
    if constexpr (sizeof...(Rest) == 0)
        co_return std::tuple<Outcome<Head>>(std::move(first));
    else
    {
        auto others = co_await SettleAll(std::move(rest)...);
        co_return std::tuple_cat(std::tuple<Outcome<Head>>(std::move(first)), std::move(others));
    }
}

} // namespace Detail

// Tasks of different value types give a tuple of their values.
template <class... T>
requires(sizeof...(T) > 0 && (!std::is_void_v<T> && ...)) Task<std::tuple<T...>> WhenAll(Task<T>... tasks)
{
    auto outcomes = co_await Detail::SettleAll(std::move(tasks)...);
    std::exception_ptr firstError;
    std::apply([&firstError](auto&... outcome)
               { ((firstError = firstError ? firstError : outcome.error), ...); },
               outcomes);
    if (firstError)
        std::rethrow_exception(firstError);
    co_return std::apply([](auto&... outcome) { return std::tuple<T...>(std::move(*outcome.value)...); },
                         outcomes);
}

} // namespace Engine::Async
