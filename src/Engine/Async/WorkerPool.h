#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace Engine::Async
{

// A few long-lived threads for work that depends on nothing but its inputs (building meshes,
// filling textures, baking): starting a thread per job cost the main thread 0.1–0.7 ms each at
// start-up. Jobs run in the order they were queued; a job touches only what it owns until its
// future hands the result over, and never waits for another job's future (with every worker
// waiting, nothing would run).
//
// Teardown rule: destroying the pool lets the running jobs finish and drops the queued ones, whose
// futures then hold a broken promise.
class WorkerPool
{
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process's pool: one thread fewer than the processor has cores, at least one, at most
    // three (the main thread keeps a core to itself). Started on first use.
    static WorkerPool& Shared();

    template <class Job> std::shared_future<std::invoke_result_t<Job>> Run(Job job)
    {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        std::shared_future<std::invoke_result_t<Job>> result = task->get_future().share();
        Queue([task] { (*task)(); });
        return result;
    }

    int ThreadCount() const { return static_cast<int>(threads_.size()); }

private:
    void Queue(std::function<void()> job);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace Engine::Async
