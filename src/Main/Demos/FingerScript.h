#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Time.h"

#include <functional>
#include <utility>
#include <vector>

namespace Demos
{

// A scripted finger's steps, each run at its frame (in frame order), so that it can aim at
// where things are at that moment rather than where they were when the script was written.
class FingerScript : public Engine::Component
{
public:
    std::vector<std::pair<int, std::function<void()>>> steps;

    void Update() override
    {
        while (!steps.empty() && steps.front().first <= Engine::Time::FrameCount())
        {
            auto step = std::move(steps.front().second);
            steps.erase(steps.begin());
            step();
        }
    }
};

} // namespace Demos
