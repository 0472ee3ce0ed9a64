#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Commads/IClaimExtraRewardCommand.h"
#include "QuorvelCommon/Quest/Currency/CurrencyContentMapper.h"
#include "QuorvelCommon/Quest/Providers/DailyQuestsDataProvider.h"

namespace QuorvelCommon::Quest::Commads
{

// Pays the extra reward the window shows, once per period.
class ClaimExtraRewardCommand : public IClaimExtraRewardCommand
{
public:
    using Dependencies =
        Engine::Di::Ctor<Providers::DailyQuestsDataProvider&, Currency::CurrencyContentMapper&>;
    ClaimExtraRewardCommand(Providers::DailyQuestsDataProvider& provider,
                            Currency::CurrencyContentMapper& mapper)
        : provider_(provider), mapper_(mapper)
    {
    }

    // A reward whose currency has no mapper fails before the claim is recorded.
    void Execute(const Config::RewardData& rewardData, Engine::Transform*, Engine::Transform*) override
    {
        Currency::ICurrencyMapper& mapper = mapper_.MapperFor(rewardData);
        if (provider_.TryGetExtraReward())
            mapper.Apply(rewardData);
    }

private:
    Providers::DailyQuestsDataProvider& provider_;
    Currency::CurrencyContentMapper& mapper_;
};

} // namespace QuorvelCommon::Quest::Commads
