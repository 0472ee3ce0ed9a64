#include "Engine/Async/MainThread.h"

#include "Engine/Async/Scheduler.h"

#include <mutex>
#include <utility>

namespace Engine::Async
{
namespace
{
std::mutex& PostMutex()
{
    static std::mutex mutex;
    return mutex;
}

Scheduler*& PostTarget()
{
    static Scheduler* target = nullptr;
    return target;
}

// Here rather than in Scheduler.cpp: this file is linked in both by the scheduler and by code
// that only posts, so every program that can post or wait gets a scheduler.
[[maybe_unused]] const bool registered = Runtime::RegisterService(
    0,
    [](Runtime& runtime) -> std::unique_ptr<RuntimeService> { return std::make_unique<Scheduler>(runtime); });
} // namespace

bool MainThread::Post(std::function<void()> callback)
{
    {
        std::lock_guard lock(PostMutex());
        if (Scheduler* target = PostTarget())
        {
            target->posted_.push_back(std::move(callback));
            return true;
        }
    }
    // Dropped outside the lock: the callback's captures may be arbitrarily heavy.
    callback = nullptr;
    return false;
}

void MainThread::Attach(Scheduler* scheduler)
{
    std::lock_guard lock(PostMutex());
    PostTarget() = scheduler;
}

std::vector<std::function<void()>> MainThread::TakePosted(Scheduler& scheduler)
{
    std::lock_guard lock(PostMutex());
    return std::exchange(scheduler.posted_, {});
}

} // namespace Engine::Async
