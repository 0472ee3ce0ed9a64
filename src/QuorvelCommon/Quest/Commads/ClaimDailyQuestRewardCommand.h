#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Commads/IClaimCommand.h"
#include "QuorvelCommon/Quest/Currency/CurrencyContentMapper.h"
#include "QuorvelCommon/Quest/Providers/DailyQuestsDataProvider.h"

namespace QuorvelCommon::Quest::Commads
{

// Pays a daily quest's first reward once, while the quest is active.
class ClaimDailyQuestRewardCommand : public IClaimCommand
{
public:
    using Dependencies =
        Engine::Di::Ctor<Currency::CurrencyContentMapper&, Providers::DailyQuestsDataProvider&>;
    ClaimDailyQuestRewardCommand(Currency::CurrencyContentMapper& mapper,
                                 Providers::DailyQuestsDataProvider& provider)
        : mapper_(mapper), provider_(provider)
    {
    }

    // A reward whose currency has no mapper fails before the claim is recorded, so it stays claimable.
    void Execute(const Config::TaskData& data, Engine::Transform* from, Engine::Transform* to) override;

private:
    Currency::CurrencyContentMapper& mapper_;
    Providers::DailyQuestsDataProvider& provider_;
};

} // namespace QuorvelCommon::Quest::Commads
