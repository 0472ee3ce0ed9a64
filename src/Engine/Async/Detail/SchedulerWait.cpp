#include "Engine/Async/Detail/SchedulerWait.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Async/TaskCanceled.h"

#include <stdexcept>

namespace Engine::Async::Detail
{
namespace
{
// Frame times are sums of float steps; a deadline this close counts as reached so that, say, eight
// steps of 0.25 s end a 2 s wait on the eighth frame rather than the ninth.
constexpr double DeadlineTolerance = 1e-4;
} // namespace

void SchedulerWait::await_suspend(std::coroutine_handle<> waiting)
{
    Scheduler* scheduler = Scheduler::Current();
    if (!scheduler)
        throw std::logic_error("a scheduler wait needs the main-thread scheduler, and none runs");
    waiting_ = waiting;
    scheduler->Register(*this);
}

void SchedulerWait::await_resume() const
{
    if (IsCanceled())
        throw TaskCanceled();
}

bool SchedulerWait::IsDue(double frame, double realtime, double gameTime) const
{
    switch (clock_)
    {
    case Clock::Frame:
        return frame > deadline_;
    case Clock::Realtime:
        return realtime + DeadlineTolerance >= deadline_;
    case Clock::GameTime:
        return gameTime + DeadlineTolerance >= deadline_;
    }
    return true;
}

} // namespace Engine::Async::Detail
