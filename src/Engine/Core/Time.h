#pragma once

#include <functional>

namespace Engine
{

// Frame time. Game time is scaled by TimeScale; real time comes from a clock the host sets
// (headless runs keep the default, which advances with the frame step, so they replay exactly).
class Time
{
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeSinceStart();
    static float UnscaledTime();
    static double RealtimeSinceStartup();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int FrameCount();

    static void SetRealtimeClock(std::function<double()> clock);

    // Driven by the runtime.
    static void Reset();
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inFixedStep);
};

} // namespace Engine
