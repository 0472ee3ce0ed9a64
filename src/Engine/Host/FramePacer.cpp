/*
 * Sleeps at the end of each frame until a deadline counted from a fixed start, not from the last
 * wake-up.
 */
#include "Engine/Host/FramePacer.h"

#include <thread>

namespace Engine::Host
{
namespace
{
// The time from the schedule's start to the end of its nth frame, without rounding drift.
FramePacer::Clock::duration Frames(long long n, int fps)
{
    // Multiplying before dividing keeps the error from adding up: at 60 fps three frames give
    // exactly 50 ms, where three rounded frames would give 49.999998.
    return std::chrono::duration_cast<FramePacer::Clock::duration>(
        std::chrono::nanoseconds(n * 1'000'000'000LL / fps));
}
} // namespace

FramePacer::FramePacer(std::function<Clock::time_point()> now,
                       std::function<void(Clock::time_point)> sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil))
{
    if (!sleepUntil_)
        sleepUntil_ = [](Clock::time_point until) { std::this_thread::sleep_until(until); };
    start_ = now_();
}

void FramePacer::EndFrame(int targetFrameRate)
{
    const int fps = targetFrameRate > 0 ? targetFrameRate : DefaultFrameRate;
    if (fps != fps_)
    {
        // Moves the start to the last deadline under the old rate, so the new rate continues from
        // there.
        start_ += Frames(frames_, fps_);
        frames_ = 0;
        fps_ = fps;
    }
    const Clock::time_point deadline = start_ + Frames(frames_ + 1, fps);
    const Clock::time_point now = now_();
    if (now >= deadline)
    {
        start_ = now;
        frames_ = 0;
        return;
    }
    sleepUntil_(deadline);
    ++frames_;
}

} // namespace Engine::Host
