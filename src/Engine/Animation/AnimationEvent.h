#pragma once

#include <string>

namespace Engine
{

// A call placed on a clip's timeline: when playback passes `time`, the animator hands the
// event to the receivers on its object, which run the handler named `functionName`.
struct AnimationEvent
{
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

} // namespace Engine
