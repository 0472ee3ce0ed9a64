/*
 * Listens to the popup controller's rating event for as long as this object lives, so the
 * controller must outlive it.
 */
#include "QuorvelCommon/RateUs/AndroidRateUs.h"

namespace QuorvelCommon::RateUs
{

AndroidRateUs::AndroidRateUs(UI::RateUsPopupController& controller) : controller_(controller)
{
    controller_.OnRateApp.Add(this, &AndroidRateUs::OnPopupRated);
}

AndroidRateUs::~AndroidRateUs()
{
    controller_.OnRateApp.Remove(this, &AndroidRateUs::OnPopupRated);
}

} // namespace QuorvelCommon::RateUs
