#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine::UI
{
class Text;
}

namespace Utility
{

// A frame-rate read-out on its text label: the mean of the last interval (or a running median)
// with its frame time, "60.00 FPS (16.7 ms)".
class FPSDisplay : public Engine::Component
{
public:
    float updateInterval = 0.5f;
    bool showMedian = false;
    float medianLearnrate = 0.05f;

    float CurrentFPS() const { return currentFPS_; }
    float FPSMedian() const { return median_; }
    float FPSAverage() const { return average_; }

    void ResetMedianAndAverage();

    void Start() override;
    void Update() override;

private:
    float accum_ = 0.0f;
    int frames_ = 0;
    float timeleft_ = 0.0f;
    float currentFPS_ = 0.0f;
    float median_ = 0.0f;
    float average_ = 0.0f;
    Engine::Ref<Engine::UI::Text> uguiText_;
};

} // namespace Utility
