#pragma once

#include <string>

namespace Sdk::Ads
{

// A failure as the mediation service reports it: a numeric code and its description.
struct MediationError
{
    int code = 0;
    std::string description;

    int GetCode() const { return code; }
    const std::string& GetDescription() const { return description; }

    static constexpr int NoAdsToShow = 509;
    static constexpr int NoFill = 606;
    // The service's description of a code it knows, or a generic one.
    static std::string DescriptionOf(int code);
};

} // namespace Sdk::Ads
