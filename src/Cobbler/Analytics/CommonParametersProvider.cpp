/*
 * Reads the clock anew at each call, so the stamp is the moment of tracking, not of delivery.
 */
#include "Cobbler/Analytics/CommonParametersProvider.h"

#include "Cobbler/Analytics/DateTimeExtensions.h"
#include "Cobbler/Analytics/Parameters.h"

namespace Analytics
{

EventParameters CommonParametersProvider::GetCommonParameters(const std::string&) const
{
    return {{Parameters::EventTimestamp, DateTimeExtensions::NowUnixWithMillis(clock_())}};
}

} // namespace Analytics
