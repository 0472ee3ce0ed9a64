#pragma once

#include "QuorvelCommon/RateUs/IRateUs.h"

namespace QuorvelCommon::RateUs
{

// The system's own review prompt shows nothing we control: asking counts as rated at once.
class IosRateUs : public IRateUs
{
public:
    void MarkRated() override { OnRateApp.Raise(); }
};

} // namespace QuorvelCommon::RateUs
