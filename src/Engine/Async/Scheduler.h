#pragma once

#include "Engine/Async/Detail/IntrusiveList.h"
#include "Engine/Core/Runtime.h"

#include <functional>
#include <vector>

namespace Engine::Async
{

namespace Detail
{
class PromiseBase;
class SchedulerWait;
} // namespace Detail

// The main-thread scheduler. The runtime owns one and pumps it once per frame in the
// continuations phase: callbacks posted through MainThread::Post run first, then every wait that
// is due or cancelled resumes, each exactly once. Waits started during a pass resume at a later
// pass.
//
// Teardown rule: destroying the scheduler drops posted callbacks that have not run, and destroys
// every task frame that nobody owns (forgotten or dropped tasks) at its suspension point, so their
// locals are released and none of their code after the await runs. Frames still owned by a Task
// object stay suspended until that Task is dropped, which then destroys them the same way.
class Scheduler final : public RuntimeService
{
public:
    // Hooks itself into the runtime's continuations phase.
    explicit Scheduler(Runtime& runtime);
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The running scheduler, or nullptr. Main thread only.
    static Scheduler* Current();

private:
    friend class MainThread;
    friend class Detail::SchedulerWait;
    friend class Detail::PromiseBase;

    void Register(Detail::SchedulerWait& wait);
    void AdoptDetached(Detail::PromiseBase& promise);

    // One pass, run by the continuations phase.
    void Pump();
    void RunPosted();
    void ResumeDueWaits();

    Runtime& runtime_;
    Runtime::HandlerId pumpHandler_ = 0;
    Detail::IntrusiveList waiting_;
    Detail::IntrusiveList detached_;
    std::vector<std::function<void()>> posted_; // guarded by MainThread's mutex
};

} // namespace Engine::Async
