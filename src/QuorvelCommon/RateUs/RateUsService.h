#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/RateUs/IRateUs.h"
#include "QuorvelCommon/RateUs/RateUsModel.h"

namespace QuorvelCommon::RateUs
{

// The entry point: asks the platform prompt to show when the model allows it, and records the
// rating the prompt reports.
class RateUsService
{
public:
    using Dependencies = Engine::Di::Ctor<RateUsModel&, IRateUs&>;
    RateUsService(RateUsModel& model, IRateUs& rateUs);
    ~RateUsService();
    RateUsService(const RateUsService&) = delete;
    RateUsService& operator=(const RateUsService&) = delete;

    void ShowRateWindow();
    void MarkRated() { model_.MarkRated(); }

private:
    RateUsModel& model_;
    IRateUs& rateUs_;
};

} // namespace QuorvelCommon::RateUs
