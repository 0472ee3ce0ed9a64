#include "Engine/Async/Delay.h"

#include "Engine/Async/Detail/SchedulerWait.h"
#include "Engine/Core/Time.h"

namespace Engine::Async
{

using Detail::SchedulerWait;

Task<void> NextFrame(CancellationToken token)
{
    co_await SchedulerWait(SchedulerWait::Clock::Frame, static_cast<double>(Time::FrameCount()),
                           std::move(token));
}

Task<void> Delay(int milliseconds, CancellationToken token)
{
    co_await SchedulerWait(SchedulerWait::Clock::Realtime,
                           Time::RealtimeSinceStartup() + milliseconds / 1000.0, std::move(token));
}

Task<void> DelayGameTime(float seconds, CancellationToken token)
{
    co_await SchedulerWait(SchedulerWait::Clock::GameTime,
                           Time::TimeSinceStart() + static_cast<double>(seconds), std::move(token));
}

} // namespace Engine::Async
