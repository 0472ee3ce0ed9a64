#pragma once

#include "QuorvelCommon/Shop/Data/IShopInventoryItem.h"

#include <functional>
#include <memory>

namespace QuorvelCommon::Shop::Base
{

class IUnlockService
{
public:
    virtual ~IUnlockService() = default;
    // True when this service handled the item; the outcome then goes to the callback (which may be
    // empty). False when the item is not of its kind; the callback is not called.
    virtual bool Unlock(const std::shared_ptr<Data::IShopInventoryItem>& item,
                        std::function<void(bool)> callback) = 0;
};

} // namespace QuorvelCommon::Shop::Base
