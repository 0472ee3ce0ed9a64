/*
 * Sums the frame rates of an interval, then turns them into a mean, moves the running average and
 * median towards it, and rewrites the label.
 */
#include "Cobbler/Utility/FPSDisplay.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Utility
{

void FPSDisplay::ResetMedianAndAverage()
{
    median_ = 0.0f;
    average_ = 0.0f;
}

void FPSDisplay::Start()
{
    uguiText_ = GetSceneObject().GetComponent<Engine::UI::Text>();
    timeleft_ = updateInterval;
}

void FPSDisplay::Update()
{
    const float delta = Engine::Time::DeltaTime();
    // A zero delta would divide by zero below, so such a frame adds neither time nor a count.
    if (delta <= 0.0f)
        return;
    timeleft_ -= delta;
    accum_ += Engine::Time::TimeScale() / delta;
    ++frames_;
    if (timeleft_ > 0.0f)
        return;
    currentFPS_ = accum_ / static_cast<float>(frames_);
    // Moves a tenth of the way to the new reading: from 0, a first reading of 60 gives 6.
    average_ += (std::abs(currentFPS_) - average_) * 0.1f;
    const float difference = currentFPS_ - median_;
    const float sign = difference > 0.0f ? 1.0f : (difference < 0.0f ? -1.0f : 0.0f);
    // The step is capped by the average and by the distance left, so it cannot overshoot: at
    // average 60 and rate 0.05 it is at most 3 FPS.
    median_ += sign * std::min(average_ * medianLearnrate, std::abs(difference));
    const float shown = showMedian ? median_ : currentFPS_;
    if (uguiText_)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f FPS (%.1f ms)", shown, 1000.0f / shown);
        uguiText_->SetText(text);
    }
    accum_ = 0.0f;
    frames_ = 0;
    timeleft_ = updateInterval;
}

} // namespace Utility
