/*
 * Pays a quest reward into the user profile's wallet. The base class does the whole job in Apply,
 * while the two derived classes only fix the currency key, the refusal text and the log level.
 * Apply returns nothing, so a refusal shows only in the log and the caller carries on as if paid.
 */
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Currency/ICurrencyMapper.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"

#include <string>

namespace QuorvelCommon::Quest::Currency
{

// Credits a reward to one wallet currency; a refused update (only a negative amount beyond the
// balance) is logged at the mapper's level.
class WalletCurrencyMapper : public ICurrencyMapper
{
public:
    void Apply(const Config::RewardData& data) override
    {
        // An Amount of 5 for "coins" becomes TryUpdateWallet("coins", 5). The sign is passed on
        // unchanged, so a negative amount takes from the balance.
        if (profile_.TryUpdateWallet(currency_, data.Amount))
            return;
        if (refusalIsError_)
            Engine::Log::Error(refusal_);
        else
            Engine::Log::Info(refusal_);
    }

protected:
    WalletCurrencyMapper(UserProfile::BaseUserProfileModel& profile, std::string currency,
                         std::string refusal, bool refusalIsError)
        : profile_(profile), currency_(std::move(currency)), refusal_(std::move(refusal)),
          refusalIsError_(refusalIsError)
    {
    }

private:
    // Held by reference, so the profile must outlive the mapper.
    UserProfile::BaseUserProfileModel& profile_;
    std::string currency_;
    std::string refusal_;
    bool refusalIsError_;
};

class GoldCurrencyMapper : public WalletCurrencyMapper
{
public:
    using Dependencies = Engine::Di::Ctor<UserProfile::BaseUserProfileModel&>;
    explicit GoldCurrencyMapper(UserProfile::BaseUserProfileModel& profile)
        : WalletCurrencyMapper(profile, "coins", "Can't added coins", false)
    {
    }
};

class KeysCurrencyMapper : public WalletCurrencyMapper
{
public:
    using Dependencies = Engine::Di::Ctor<UserProfile::BaseUserProfileModel&>;
    explicit KeysCurrencyMapper(UserProfile::BaseUserProfileModel& profile)
        : WalletCurrencyMapper(profile, "keys", "Can't added keys", true)
    {
    }
};

} // namespace QuorvelCommon::Quest::Currency
