/*
 * Maps failure codes to fixed texts; a code outside the list still gets one, so 510 gives "Show
 * Fail - Error 510".
 */
#include "Sdk/Ads/MediationError.h"

namespace Sdk::Ads
{

std::string MediationError::DescriptionOf(int code)
{
    switch (code)
    {
    case NoAdsToShow:
        return "Show Fail - No ads to show";
    case 520:
        return "Show Fail - No internet connection";
    case 524:
        return "Show Fail - Placement is capped";
    case NoFill:
        return "Load Fail - No fill";
    default:
        return "Show Fail - Error " + std::to_string(code);
    }
}

} // namespace Sdk::Ads
