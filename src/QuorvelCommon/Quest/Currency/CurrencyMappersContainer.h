#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Common/Types/Dictionary.h"
#include "QuorvelCommon/Quest/Currency/ICurrencyMapper.h"
#include "QuorvelCommon/Quest/Currency/WalletCurrencyMapper.h"

#include <stdexcept>
#include <string>

namespace QuorvelCommon::Quest::Currency
{

// The mapper of each currency key: "coins" and "keys".
class CurrencyMappersContainer
{
public:
    using Dependencies = Engine::Di::Ctor<GoldCurrencyMapper&, KeysCurrencyMapper&>;
    CurrencyMappersContainer(GoldCurrencyMapper& gold, KeysCurrencyMapper& keys)
    {
        _mappers.Add("coins", &gold);
        _mappers.Add("keys", &keys);
    }

    // Throws std::out_of_range "not found mapper from : <type>" for any other key.
    ICurrencyMapper& Get(const std::string& type) const
    {
        ICurrencyMapper* const* mapper = _mappers.Find(type);
        if (mapper == nullptr)
            throw std::out_of_range("not found mapper from : " + type);
        return **mapper;
    }

private:
    Common::Types::Dictionary<std::string, ICurrencyMapper*> _mappers;
};

} // namespace QuorvelCommon::Quest::Currency
