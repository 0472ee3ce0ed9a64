#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Currency/CurrencyMappersContainer.h"

namespace QuorvelCommon::Quest::Currency
{

// Pays rewards into the wallet through the mapper of each reward's currency.
class CurrencyContentMapper
{
public:
    using Dependencies = Engine::Di::Ctor<CurrencyMappersContainer&>;
    explicit CurrencyContentMapper(CurrencyMappersContainer& container) : _container(container) {}

    // The mapper that will pay the reward; throws "not found mapper from : <type>" when there is
    // none. Claims ask first, so that a reward nobody can pay is not marked paid.
    ICurrencyMapper& MapperFor(const Config::RewardData& data) const { return _container.Get(data.Type); }

    void ApplyContent(const Config::RewardData& data) const { MapperFor(data).Apply(data); }

private:
    CurrencyMappersContainer& _container;
};

} // namespace QuorvelCommon::Quest::Currency
