/*
 * Drives main-thread coroutines from one frame handler: a pass runs the callbacks posted through
 * MainThread, then resumes the waits that are due or cancelled. Waits and unowned task frames are
 * linked into intrusive lists as nodes of their own. The current pointer is how main-thread code
 * finds the scheduler, while other threads reach it through MainThread, whose mutex guards
 * posted_.
 */
#include "Engine/Async/Scheduler.h"

#include "Engine/Async/Detail/PromiseBase.h"
#include "Engine/Async/Detail/SchedulerWait.h"
#include "Engine/Async/MainThread.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <stdexcept>
#include <string>

namespace Engine::Async
{
namespace
{
Scheduler* current = nullptr;
} // namespace

Scheduler::Scheduler(Runtime& runtime) : runtime_(runtime)
{
    // Checked before the handler is added: a constructor that throws runs no destructor, so
    // nothing would remove the handler again.
    if (current)
        throw std::logic_error("a main-thread scheduler is already running");
    pumpHandler_ = runtime.AddFrameHandler(FramePhase::Continuations, [this] { Pump(); });
    current = this;
    MainThread::Attach(this);
}

Scheduler::~Scheduler()
{
    runtime_.RemoveFrameHandler(pumpHandler_);
    // Once this has returned, Post finds no target and cannot touch posted_, so the clear below
    // needs no lock.
    MainThread::Attach(nullptr);
    current = nullptr;
    posted_.clear();
    // With no scheduler current, a child task released by a frame destroyed here is destroyed at
    // once instead of being adopted again.
    while (Detail::ListNode* node = detached_.PopFront())
        static_cast<Detail::PromiseBase*>(node)->self_.destroy();
    waiting_.Clear();
}

Scheduler* Scheduler::Current()
{
    return current;
}

void Scheduler::Pump()
{
    RunPosted();
    ResumeDueWaits();
}

void Scheduler::Register(Detail::SchedulerWait& wait)
{
    waiting_.PushBack(wait);
}

void Scheduler::AdoptDetached(Detail::PromiseBase& promise)
{
    detached_.PushBack(promise);
}

void Scheduler::RunPosted()
{
    // The batch is swapped out under the lock and run without it, so a callback may itself call
    // Post; what it posts runs in the next pass.
    for (auto& callback : MainThread::TakePosted(*this))
    {
        try
        {
            callback();
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Error in a callback posted to the main thread: ") + e.what());
        }
        catch (...)
        {
            Log::Error("Error in a callback posted to the main thread: unknown error");
        }
    }
}

void Scheduler::ResumeDueWaits()
{
    const double frame = static_cast<double>(Time::FrameCount());
    const double realtime = Time::RealtimeSinceStartup();
    const double gameTime = Time::TimeSinceStart();

    // Collect first so that waits started by resumed code wait for a later pass.
    Detail::IntrusiveList ready;
    for (Detail::ListNode* node = waiting_.Front(); node;)
    {
        Detail::ListNode* next = Detail::IntrusiveList::Next(*node);
        auto& wait = static_cast<Detail::SchedulerWait&>(*node);
        if (wait.IsCanceled() || wait.IsDue(frame, realtime, gameTime))
            ready.PushBack(wait);
        node = next;
    }
    while (Detail::ListNode* node = ready.PopFront())
        static_cast<Detail::SchedulerWait*>(node)->Resume();
}

} // namespace Engine::Async
