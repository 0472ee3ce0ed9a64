#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace QuorvelCommon::RateUs
{

class RateUsConfig
{
public:
    // The progress value (IRateConditionalProvider) at which the prompt may show.
    int Value = 0;
    // The application's store page.
    std::string RateUrl;
};

// "Value" and "RateUrl" are both required.
void from_json(const nlohmann::ordered_json& json, RateUsConfig& config);

} // namespace QuorvelCommon::RateUs
