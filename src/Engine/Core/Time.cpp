/*
 * Turns the step passed to BeginFrame into scaled and unscaled frame times and running totals, all
 * held in one static state that the getters read. Setters take effect at different moments: a new
 * time scale shapes the next BeginFrame, while the fixed step and its flag change DeltaTime at
 * once.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Engine
{
namespace
{
struct State
{
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float time = 0.0f;
    float unscaledTime = 0.0f;
    double simulatedRealtime = 0.0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedStep = false;
    std::function<double()> clock;
};

State& S()
{
    static State state;
    return state;
}
} // namespace

float Time::DeltaTime()
{
    return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime;
}
float Time::UnscaledDeltaTime()
{
    return S().unscaledDeltaTime;
}
float Time::TimeSinceStart()
{
    return S().time;
}
float Time::UnscaledTime()
{
    return S().unscaledTime;
}
double Time::RealtimeSinceStartup()
{
    return S().clock ? S().clock() : S().simulatedRealtime;
}
float Time::FixedDeltaTime()
{
    return S().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds)
{
    S().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::TimeScale()
{
    return S().timeScale;
}
void Time::SetTimeScale(float scale)
{
    S().timeScale = std::max(scale, 0.0f);
}
int Time::FrameCount()
{
    return S().frameCount;
}
void Time::SetRealtimeClock(std::function<double()> clock)
{
    S().clock = std::move(clock);
}

void Time::Reset()
{
    // The clock is taken out first because replacing the whole state would drop it; everything
    // else returns to its default.
    auto clock = std::move(S().clock);
    S() = State{};
    S().clock = std::move(clock);
}

void Time::BeginFrame(float unscaledDelta)
{
    State& s = S();
    // A negative step counts as zero, so the totals never run backwards. With a step of 0.1 and a
    // scale of 0.5, time gains 0.05 and unscaledTime 0.1.
    s.unscaledDeltaTime = std::max(unscaledDelta, 0.0f);
    s.deltaTime = s.unscaledDeltaTime * s.timeScale;
    s.unscaledTime += s.unscaledDeltaTime;
    s.time += s.deltaTime;
    s.simulatedRealtime += s.unscaledDeltaTime;
    ++s.frameCount;
}

void Time::SetInFixedStep(bool inFixedStep)
{
    S().inFixedStep = inFixedStep;
}

} // namespace Engine
