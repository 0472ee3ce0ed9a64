#pragma once

#include "Engine/Async/WorkerPool.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <future>
#include <memory>
#include <optional>

namespace Content::Models
{

// Values that depend on nothing but code, each built once: ahead on the shared worker pool from
// the game's start (or on the first Take when nothing was started), handed to the first caller
// that takes it, and kept, so that later callers get `Copy()` of it (T's copy for another
// caller: what is never changed shared, what a caller may change its own) instead of building it
// again on the main thread. Start and Take run on the main thread. Whoever claims a value first
// builds it: a Take that comes before its job started builds it on the spot (the job then does
// nothing), one that comes later waits for the job. The job owns what it builds until its future
// hands it over.
template <class T, std::size_t N> class Prefetched
{
public:
    using Build = T (*)();

    explicit Prefetched(std::array<Build, N> builds) : builds_(builds) {}

    // Queues one job per value neither queued nor built yet, in order.
    void Start()
    {
        for (std::size_t i = 0; i < N; ++i)
        {
            Job& job = jobs_[i];
            if (job.claimed || kept_[i])
                continue;
            job.claimed = std::make_shared<std::atomic<bool>>(false);
            job.result = Engine::Async::WorkerPool::Shared().Run(
                [claimed = job.claimed, build = builds_[i]]() -> std::optional<T>
                {
                    if (claimed->exchange(true))
                        return std::nullopt;
                    return build();
                });
        }
    }

    T Take(std::size_t index)
    {
        if (const std::optional<T>& kept = kept_[index])
            return kept->Copy();
        Job job = std::move(jobs_[index]);
        jobs_[index] = {};
        T value = job.claimed && job.claimed->exchange(true) ? *job.result.get() : builds_[index]();
        kept_[index] = value.Copy();
        return value;
    }

private:
    struct Job
    {
        std::shared_ptr<std::atomic<bool>> claimed; // null: not queued
        std::shared_future<std::optional<T>> result;
    };

    std::array<Build, N> builds_;
    std::array<Job, N> jobs_;
    std::array<std::optional<T>, N> kept_;
};

} // namespace Content::Models
