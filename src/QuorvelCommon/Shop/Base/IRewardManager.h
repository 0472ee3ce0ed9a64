#pragma once

#include <functional>

namespace QuorvelCommon::Shop::Base
{

class IRewardManager
{
public:
    virtual ~IRewardManager() = default;
    virtual bool IsRewardAvailable() const = 0;
    // Runs the reward flow; the callback (on the main thread, maybe later) tells whether it was earned.
    virtual void GetReward(std::function<void(bool)> callback) = 0;
};

} // namespace QuorvelCommon::Shop::Base
