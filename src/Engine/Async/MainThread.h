#pragma once

#include <functional>
#include <vector>

namespace Engine::Async
{

class Scheduler;

// The one thread-safe entry into the main thread: worker threads hand results back through Post.
class MainThread
{
public:
    // Queues `callback` to run on the main thread in the next continuations phase. Safe from any
    // thread. Returns false, dropping the callback, when no scheduler runs (before start-up or
    // after shutdown).
    static bool Post(std::function<void()> callback);

private:
    friend class Scheduler;
    static void Attach(Scheduler* scheduler);
    static std::vector<std::function<void()>> TakePosted(Scheduler& scheduler);
};

} // namespace Engine::Async
