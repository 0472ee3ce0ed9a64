/*
 * Asks the unlock services in turn and stops at the first that accepts; an owned good succeeds at
 * once without asking them.
 */
#include "QuorvelCommon/Shop/UnlockManager.h"

namespace QuorvelCommon::Shop
{

bool UnlockManager::Unlock(const std::shared_ptr<Data::IShopInventoryItem>& item,
                           std::function<void(bool)> callback)
{
    // A null good returns false without calling the callback.
    if (!item)
        return false;
    if (!IsLocked(*item))
    {
        if (callback)
            callback(true);
        return true;
    }
    for (const auto& service : services_)
        if (service->Unlock(item, callback))
            return true;
    if (callback)
        callback(false);
    return false;
}

} // namespace QuorvelCommon::Shop
