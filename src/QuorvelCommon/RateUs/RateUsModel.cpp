/*
 * Decides from the saved rating and the current progress whether to prompt.
 */
#include "QuorvelCommon/RateUs/RateUsModel.h"

#include "QuorvelCommon/RateUs/RateUsData.h"

namespace QuorvelCommon::RateUs
{

bool RateUsModel::CanShowRateWindow() const
{
    if (dataContainer_.GetData<RateUsData>().WasRated())
        return false;
    // Reaching the threshold is enough: with Value 5, a progress of 5 passes and 4 does not.
    return provider_.GetConditionalValue() >= config_.Value;
}

void RateUsModel::MarkRated()
{
    dataContainer_.GetData<RateUsData>().MarkRated();
}

} // namespace QuorvelCommon::RateUs
