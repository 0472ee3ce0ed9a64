#pragma once

namespace QuorvelCommon::RateUs
{

// The game's progress value compared with RateUsConfig.Value.
class IRateConditionalProvider
{
public:
    virtual ~IRateConditionalProvider() = default;
    virtual int GetConditionalValue() const = 0;
};

} // namespace QuorvelCommon::RateUs
