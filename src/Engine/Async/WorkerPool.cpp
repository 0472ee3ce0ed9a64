/*
 * Runs queued jobs on a fixed set of threads that sleep on one condition variable. The mutex
 * guards the queue and the stop flag and is released before a job runs, so jobs overlap and may
 * queue more. Destruction sets the flag, wakes the workers and joins them.
 */
#include "Engine/Async/WorkerPool.h"

#include <algorithm>

namespace Engine::Async
{

WorkerPool::WorkerPool(int threads)
{
    threads = std::max(threads, 1);
    threads_.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool()
{
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

WorkerPool& WorkerPool::Shared()
{
    // hardware_concurrency may return 0, which gives -1 here and is raised to 1; 8 gives 7, which
    // is cut to 3.
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3));
    return pool;
}

void WorkerPool::Queue(std::function<void()> job)
{
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::Work()
{
    for (;;)
    {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

} // namespace Engine::Async
