/*
 * Gives the popup controller the store address without the rest of the config. The returned
 * reference points into that config, which must outlive its users.
 */
#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/RateUs/RateUsConfig.h"

#include <string>

namespace QuorvelCommon::RateUs::UI
{

class RateUsPopupModel
{
public:
    using Dependencies = Engine::Di::Ctor<const RateUsConfig&>;
    explicit RateUsPopupModel(const RateUsConfig& config) : config_(config) {}

    const std::string& RateUrl() const { return config_.RateUrl; }

private:
    const RateUsConfig& config_;
};

} // namespace QuorvelCommon::RateUs::UI
