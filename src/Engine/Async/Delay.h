#pragma once

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"

namespace Engine
{
class Object;
}

namespace Engine::Async
{

// Waits on the main-thread scheduler; each resumes in a continuations phase of the frame loop and
// completes with TaskCanceled once its token is cancelled. They need a running scheduler.
//
// The overloads with an owner also end with TaskCanceled once the owner is destroyed, so a member
// coroutine that passes its component (`co_await Delay(0.1f, *this)`) never resumes into a
// component that is gone.

// Resumes in the next frame (never in the frame it was started in).
Task<void> NextFrame(CancellationToken token = {});
Task<void> NextFrame(const Object& owner, CancellationToken token = {});

// Seconds of real time (Time::RealtimeSinceStartup), unaffected by the time scale.
Task<void> Delay(float seconds, CancellationToken token = {});
Task<void> Delay(float seconds, const Object& owner, CancellationToken token = {});

// Seconds of scaled game time (Time::TimeSinceStart).
Task<void> DelayGameTime(float seconds, CancellationToken token = {});
Task<void> DelayGameTime(float seconds, const Object& owner, CancellationToken token = {});

} // namespace Engine::Async
