/*
 * Gives unlock services two shared steps: adding one unit of a good to the player's inventory and
 * handing the outcome to the caller.
 */
#pragma once

#include "QuorvelCommon/Shop/Base/IUnlockService.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"

namespace QuorvelCommon::Shop::Base
{

class BaseUnlockService : public IUnlockService
{
protected:
    explicit BaseUnlockService(UserProfile::BaseUserProfileModel& profile) : UserProfileModel(profile) {}

    // Grants the item; the profile's inventory event refreshes an open shop.
    void UnlockInternal(const Data::IShopInventoryItem& item)
    {
        UserProfileModel.AddItem(item.InventoryId(), 1);
    }

    static void Report(const std::function<void(bool)>& callback, bool result)
    {
        // Calling an empty std::function throws, so a caller that passed no callback is skipped.
        if (callback)
            callback(result);
    }

    UserProfile::BaseUserProfileModel& UserProfileModel;
};

} // namespace QuorvelCommon::Shop::Base
