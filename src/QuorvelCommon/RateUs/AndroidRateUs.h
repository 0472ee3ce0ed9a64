#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/RateUs/IRateUs.h"
#include "QuorvelCommon/RateUs/UI/RateUsPopupController.h"

namespace QuorvelCommon::RateUs
{

// Our own star popup: asking shows it, and its rating is passed on as OnRateApp.
class AndroidRateUs : public IRateUs
{
public:
    using Dependencies = Engine::Di::Ctor<UI::RateUsPopupController&>;
    explicit AndroidRateUs(UI::RateUsPopupController& controller);
    ~AndroidRateUs() override;
    AndroidRateUs(const AndroidRateUs&) = delete;
    AndroidRateUs& operator=(const AndroidRateUs&) = delete;

    void MarkRated() override { controller_.ShowWindow(); }

private:
    void OnPopupRated() { OnRateApp.Raise(); }

    UI::RateUsPopupController& controller_;
};

} // namespace QuorvelCommon::RateUs
