/*
 * Decides who destroys a coroutine frame and whether its error is logged. An owned frame resumes
 * its continuation and stays until Release; a detached one destroys itself on finishing.
 */
#include "Engine/Async/Detail/PromiseBase.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Async/TaskCanceled.h"
#include "Engine/Core/Log.h"

#include <string>

namespace Engine::Async::Detail
{

std::coroutine_handle<> PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> self) noexcept
{
    if (promise->detached_)
    {
        // Unlinking and reporting come first because destroy() frees this promise along with the
        // frame.
        promise->Unlink();
        promise->ReportUnobserved();
        self.destroy();
        return std::noop_coroutine();
    }
    if (promise->continuation_)
        return promise->continuation_;
    return std::noop_coroutine();
}

void PromiseBase::Release() noexcept
{
    if (self_.done())
    {
        ReportUnobserved();
        self_.destroy();
        return;
    }
    if (Scheduler* scheduler = Scheduler::Current())
    {
        // Tells FinalAwaiter that no Task is left to destroy the frame.
        detached_ = true;
        scheduler->AdoptDetached(*this);
        return;
    }
    self_.destroy();
}

bool PromiseBase::IsCanceled() const
{
    if (!error_)
        return false;
    // An exception_ptr reveals its type only by being rethrown.
    try
    {
        std::rethrow_exception(error_);
    }
    catch (const TaskCanceled&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

void PromiseBase::ReportUnobserved() noexcept
{
    if (!error_ || observed_)
        return;
    // Marked first so that an error is logged at most once.
    observed_ = true;
    try
    {
        std::rethrow_exception(error_);
    }
    catch (const TaskCanceled&)
    {
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Unhandled error in a task: ") + e.what());
    }
    catch (...)
    {
        Log::Error("Unhandled error in a task: unknown error");
    }
}

} // namespace Engine::Async::Detail
