/*
 * Measures painted or cleared coverage after the frame's updates, raises progress when the ratio
 * changes, and then tests the goal. Once the goal is reported, LateUpdate returns at once, so
 * neither event is raised again.
 */
#include "Cobbler/Game/Painting/SprayingProgressProvider.h"

#include "Engine/Paint/ChannelCounter.h"

namespace Game::Painting
{

float SprayingProgressProvider::Progress() const
{
    if (channelCounter.empty() || !channelCounter.back())
        return 0.0f;
    const Engine::Paint::ChannelCounter& counter = *channelCounter.back();
    return targetType == PaintingTargetType::Decrease ? counter.AlphaRatio() : counter.RedRatio();
}

void SprayingProgressProvider::LateUpdate()
{
    if (isPaintingFinished_)
        return;
    const float progress = Progress();
    // The stored value starts at -1, so the first pass reports even a ratio of 0.
    if (progress != reportedProgress_)
    {
        reportedProgress_ = progress;
        OnPaintingProgressUpdate.Raise(progress);
    }
    // Each counter's test overwrites the previous result, so the last counter decides.
    bool done = false;
    for (const Engine::Paint::ChannelCounter* counter : channelCounter)
    {
        if (!counter)
            continue;
        if (targetType == PaintingTargetType::Increase)
            done = counter->RedRatio() > increaseFinalCount;
        else if (targetType == PaintingTargetType::Decrease)
            done = counter->AlphaRatio() < decreaseFinalCount;
    }
    if (!done)
        return;
    // Handlers still see IsPaintingFinished() as false, because the flag is set after they return.
    OnPaintingFinish.Raise(targetType);
    isPaintingFinished_ = true;
}

} // namespace Game::Painting
