#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Commads/IClaimCommand.h"
#include "QuorvelCommon/Quest/Currency/CurrencyContentMapper.h"
#include "QuorvelCommon/Quest/Providers/AchievementDataProvider.h"

namespace QuorvelCommon::Quest::Commads
{

// Claims an achievement's current stage: pays its reward, starts the next stage from 0. Whether the
// target is reached is the window's to check.
class ClaimAchievementRewardCommand : public IClaimCommand
{
public:
    using Dependencies =
        Engine::Di::Ctor<Providers::AchievementDataProvider&, Currency::CurrencyContentMapper&>;
    ClaimAchievementRewardCommand(Providers::AchievementDataProvider& provider,
                                  Currency::CurrencyContentMapper& mapper)
        : provider_(provider), mapper_(mapper)
    {
    }

    // Throws "Not found saved data from achievement <id>" without an entry; a stage without a reward,
    // or a reward without a mapper, fails before the entry changes.
    void Execute(const Config::TaskData& data, Engine::Transform* from, Engine::Transform* to) override;

private:
    Providers::AchievementDataProvider& provider_;
    Currency::CurrencyContentMapper& mapper_;
};

} // namespace QuorvelCommon::Quest::Commads
