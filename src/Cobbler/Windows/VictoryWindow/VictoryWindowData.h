/*
 * Carries the reward count and its multiplier from the model to the view's labels.
 */
#pragma once

namespace Windows::VictoryWindow
{

struct VictoryWindowData
{
    int Reward = 0;
    int RewardMultiplier = 1;
};

} // namespace Windows::VictoryWindow
