/*
 * Runs the prompt only when the model allows it, and stores the rating whenever OnRateApp is
 * raised, which may be during that call or much later.
 */
#include "QuorvelCommon/RateUs/RateUsService.h"

namespace QuorvelCommon::RateUs
{

RateUsService::RateUsService(RateUsModel& model, IRateUs& rateUs) : model_(model), rateUs_(rateUs)
{
    rateUs_.OnRateApp.Add(this, &RateUsService::MarkRated);
}

RateUsService::~RateUsService()
{
    rateUs_.OnRateApp.Remove(this, &RateUsService::MarkRated);
}

void RateUsService::ShowRateWindow()
{
    if (model_.CanShowRateWindow())
        rateUs_.MarkRated();
}

} // namespace QuorvelCommon::RateUs
