#pragma once

#include <chrono>
#include <functional>

namespace Engine::Host
{

// Holds a window run to a frame rate where the buffer swap does not wait for the display
// (no vsync, virtual displays): after each frame it sleeps until the frame's deadline on an even
// schedule, so waking late from a sleep does not lower the rate; a frame that overran starts the
// schedule afresh instead of rushing the next frames to catch up.
class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;

    // The clock and the sleep are replaceable for tests.
    explicit FramePacer(std::function<Clock::time_point()> now = &Clock::now,
                        std::function<void(Clock::time_point)> sleepUntil = nullptr);

    // The rate a window run keeps when the application sets none (a target of 0 or less).
    static constexpr int DefaultFrameRate = 60;

    // At the end of a frame; `targetFrameRate` is Application::TargetFrameRate().
    void EndFrame(int targetFrameRate);

private:
    std::function<Clock::time_point()> now_;
    std::function<void(Clock::time_point)> sleepUntil_;
    Clock::time_point start_; // of the schedule: the frames since follow it at the rate fps_
    long long frames_ = 0;
    int fps_ = DefaultFrameRate;
};

} // namespace Engine::Host
