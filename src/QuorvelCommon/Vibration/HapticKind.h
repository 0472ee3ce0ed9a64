#pragma once

#include <cstdint>

namespace Vibration
{

// The kinds of haptic the haptics platform plays, with the platform's numbers.
enum class HapticKind : std::int32_t
{
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};

} // namespace Vibration
