/*
 * Forwards wallet and ownership calls to the saved inventory record and equipment calls to the
 * saved user record. The event is raised last, so handlers already read the new state.
 */
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"

namespace QuorvelCommon::UserProfile
{

double BaseUserProfileModel::GetCurrencyCount(const std::string& currency) const
{
    return Inventory().GetItemCount(currency);
}

bool BaseUserProfileModel::TryUpdateWallet(const std::string& currency, double amount)
{
    // With 5 stored, an amount of -5 leaves 0 and passes, while -7 is refused before the event.
    if (!Inventory().TryUpdateItem(currency, amount))
        return false;
    OnWalletUpdated.Raise();
    return true;
}

void BaseUserProfileModel::ResetWallet(const std::string& currency)
{
    Inventory().ResetItem(currency);
    OnWalletUpdated.Raise();
}

bool BaseUserProfileModel::HasItem(const std::string& itemId) const
{
    return itemId == DEFAULT_ITEM_ID || Inventory().HasItem(itemId);
}

void BaseUserProfileModel::AddItem(const std::string& itemId, double count)
{
    Inventory().AddItem(itemId, count);
    // A currency key added this way raises the inventory event, not OnWalletUpdated.
    OnInventoryUpdated.Raise();
}

std::string BaseUserProfileModel::GetEquippedItemId(const std::string& itemType) const
{
    std::string itemId;
    return Data().EquippedItemIds().TryGetValue(itemType, itemId) ? itemId : DEFAULT_ITEM_ID;
}

void BaseUserProfileModel::EquipItem(const std::string& itemType, const std::string& inventoryId)
{
    UserData& data = Data();
    data.EquippedItemIds().Set(itemType, inventoryId);
    OnDataUpdated.Raise(data);
}

} // namespace QuorvelCommon::UserProfile
