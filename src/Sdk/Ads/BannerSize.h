#pragma once

#include <string>

namespace Sdk::Ads
{

// A banner's size and where it sits, in the mediation service's terms.
struct BannerSize
{
    std::string description = "BANNER";
    int width = 320;
    int height = 50;
};

enum class BannerPosition
{
    Top,
    Bottom,
};

} // namespace Sdk::Ads
