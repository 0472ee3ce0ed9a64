#pragma once

#include "QuorvelCommon/UserProfile/IInventoryItem.h"

#include <string>

namespace QuorvelCommon::Shop::Data
{

// A good as the unlock chain sees it.
class IShopInventoryItem : public UserProfile::IInventoryItem
{
public:
    // The ShopCategory value: how the good is unlocked.
    virtual int CategoryId() const = 0;
    virtual int Cost() const = 0;
    // A wallet currency ("coins", "keys") or "reward" for goods unlocked by a rewarded ad.
    virtual std::string CurrencyType() const = 0;
};

} // namespace QuorvelCommon::Shop::Data
