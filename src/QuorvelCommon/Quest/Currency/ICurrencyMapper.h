#pragma once

#include "QuorvelCommon/Quest/Quests/Config/RewardData.h"

namespace QuorvelCommon::Quest::Currency
{

// Credits a reward of one currency.
class ICurrencyMapper
{
public:
    virtual ~ICurrencyMapper() = default;
    virtual void Apply(const Config::RewardData& data) = 0;
};

} // namespace QuorvelCommon::Quest::Currency
