#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/RateUs/IRateConditionalProvider.h"
#include "QuorvelCommon/RateUs/RateUsConfig.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"

namespace QuorvelCommon::RateUs
{

class RateUsModel
{
public:
    using Dependencies =
        Engine::Di::Ctor<SaveSystem::DataContainer&, const RateUsConfig&, IRateConditionalProvider&>;
    RateUsModel(SaveSystem::DataContainer& dataContainer, const RateUsConfig& config,
                IRateConditionalProvider& provider)
        : dataContainer_(dataContainer), config_(config), provider_(provider)
    {
    }

    // Never after a rating; otherwise once the progress value has reached the threshold.
    bool CanShowRateWindow() const;
    // In memory; the next save of the container writes it.
    void MarkRated();

private:
    SaveSystem::DataContainer& dataContainer_;
    const RateUsConfig& config_;
    IRateConditionalProvider& provider_;
};

} // namespace QuorvelCommon::RateUs
