#pragma once

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"

namespace Engine::Async
{

// Waits on the main-thread scheduler; each resumes in a continuations phase of the frame loop and
// completes with TaskCanceled once its token is cancelled. They need a running scheduler.

// Resumes in the next frame (never in the frame it was started in).
Task<void> NextFrame(CancellationToken token = {});

// Real time (Time::RealtimeSinceStartup), unaffected by the time scale.
Task<void> Delay(int milliseconds, CancellationToken token = {});

// Scaled game time (Time::TimeSinceStart).
Task<void> DelayGameTime(float seconds, CancellationToken token = {});

} // namespace Engine::Async
