/*
 * Turns each public wait into a coroutine around one SchedulerWait. The deadline is computed when
 * the function is called, so a delay counts from the call and not from a later co_await of its
 * task.
 */
#include "Engine/Async/Delay.h"

#include "Engine/Async/Detail/SchedulerWait.h"
#include "Engine/Core/Time.h"

namespace Engine::Async
{

using Detail::SchedulerWait;

namespace
{
// Parameters are taken by value so that the coroutine frame owns copies that outlast the caller's
// arguments while it is suspended.
Task<void> Wait(SchedulerWait::Clock clock, double deadline, Ref<Object> owner, bool owned,
                CancellationToken token)
{
    co_await SchedulerWait(clock, deadline, std::move(token), owner, owned);
}

double FrameDeadline()
{
    // SchedulerWait::IsDue tests frame > deadline, so a wait begun in frame 10 is due from frame
    // 11.
    return static_cast<double>(Time::FrameCount());
}

double RealDeadline(float seconds)
{
    return Time::RealtimeSinceStartup() + static_cast<double>(seconds);
}

double GameDeadline(float seconds)
{
    // Scaled time: at a time scale of 0.5, a 2 s delay takes about 4 s of real time.
    return Time::TimeSinceStart() + static_cast<double>(seconds);
}
} // namespace

Task<void> NextFrame(CancellationToken token)
{
    return Wait(SchedulerWait::Clock::Frame, FrameDeadline(), {}, false, std::move(token));
}

Task<void> NextFrame(const Object& owner, CancellationToken token)
{
    return Wait(SchedulerWait::Clock::Frame, FrameDeadline(), const_cast<Object*>(&owner), true,
                std::move(token));
}

Task<void> Delay(float seconds, CancellationToken token)
{
    return Wait(SchedulerWait::Clock::Realtime, RealDeadline(seconds), {}, false, std::move(token));
}

Task<void> Delay(float seconds, const Object& owner, CancellationToken token)
{
    return Wait(SchedulerWait::Clock::Realtime, RealDeadline(seconds), const_cast<Object*>(&owner), true,
                std::move(token));
}

Task<void> DelayGameTime(float seconds, CancellationToken token)
{
    return Wait(SchedulerWait::Clock::GameTime, GameDeadline(seconds), {}, false, std::move(token));
}

Task<void> DelayGameTime(float seconds, const Object& owner, CancellationToken token)
{
    return Wait(SchedulerWait::Clock::GameTime, GameDeadline(seconds), const_cast<Object*>(&owner), true,
                std::move(token));
}

} // namespace Engine::Async
