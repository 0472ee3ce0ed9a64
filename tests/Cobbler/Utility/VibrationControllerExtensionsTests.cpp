/*
 * Follows one continuous vibration from start to cancel: the start returns a task that stays
 * pending while the pulse runs, and a playing state shared by the static calls turns a second
 * start away.
 */
#include "Cobbler/Utility/VibrationControllerExtensions.h"
#include "Engine/Core/Runtime.h"
#include "QuorvelCommon/Vibration/VibrationController.h"

#include <gtest/gtest.h>

namespace
{
using Utility::VibrationControllerExtensions;

TEST(VibrationControllerExtensions, OnePulseRunsUntilCancelledWhateverIsAskedMeanwhile)
{
    Engine::Runtime runtime;
    Vibration::VibrationController vibration;
    auto pulse =
        VibrationControllerExtensions::PlayContinuousHaptics(vibration, Vibration::HapticKind::LightImpact);
    EXPECT_TRUE(VibrationControllerExtensions::IsPlaying());
    // A second start, of another kind, returns at once and leaves the first running.
    auto second =
        VibrationControllerExtensions::PlayContinuousHaptics(vibration, Vibration::HapticKind::HeavyImpact);
    EXPECT_TRUE(second.IsCompleted());
    runtime.Step(0.1f);
    EXPECT_FALSE(pulse.IsCompleted());
    VibrationControllerExtensions::CancelHaptics(vibration);
    EXPECT_FALSE(VibrationControllerExtensions::IsPlaying());
    // The playing state falls at once on cancel; the task gets two more frames to finish.
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    EXPECT_TRUE(pulse.IsCompleted());
}
} // namespace
