/*
 * Keeps item counts and currency amounts in one dictionary saved as a single member. Changes go
 * through Entry, which creates a missing key first, or through a plain Set.
 */
#include "QuorvelCommon/UserProfile/UserInventory.h"

namespace QuorvelCommon::UserProfile
{

void UserInventory::InitDefaultData()
{
    inventoryItems_.Clear();
}

double UserInventory::GetItemCount(const std::string& itemId) const
{
    double count = 0;
    inventoryItems_.TryGetValue(itemId, count);
    return count;
}

bool UserInventory::HasItem(const std::string& itemId) const
{
    // Presence counts, not the amount: a key reset to 0 is still reported as owned.
    return inventoryItems_.ContainsKey(itemId);
}

void UserInventory::AddItem(const std::string& itemId, double count)
{
    Entry(itemId) += count;
}

bool UserInventory::TryUpdateItem(const std::string& itemId, double amount)
{
    // The key is created before the check, so a refused change still leaves an entry of 0.
    double& stored = Entry(itemId);
    const double result = stored + amount;
    // Written so that a NaN result is refused too.
    if (!(result >= 0))
        return false;
    stored = result;
    return true;
}

void UserInventory::ResetItem(const std::string& itemId)
{
    inventoryItems_.Set(itemId, 0);
}

void UserInventory::SerializeMembers(SaveSystem::RecordArchive& archive)
{
    archive.Member("_inventoryItems", inventoryItems_);
}

double& UserInventory::Entry(const std::string& itemId)
{
    if (!inventoryItems_.ContainsKey(itemId))
        inventoryItems_.Set(itemId, 0);
    // The reference points into the dictionary, so callers write through it at once and do not
    // keep it.
    return inventoryItems_.At(itemId);
}

} // namespace QuorvelCommon::UserProfile
