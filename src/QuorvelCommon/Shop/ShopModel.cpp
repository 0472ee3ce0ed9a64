/*
 * Turns the authored goods of one inventory into snapshots that carry the player's lock state, and
 * keeps them current. Initialize opens a category and subscribes to the shared profile; each
 * profile inventory event then runs LoadInventory, which rebuilds the list and the groups and
 * raises OnInventoryUpdated. Dispose ends the subscription and drops the listeners, after which
 * Initialize may be called again.
 */
#include "QuorvelCommon/Shop/ShopModel.h"

#include "Engine/Core/Log.h"
#include "QuorvelCommon/Shop/Data/ShopCategory.h"

#include <algorithm>

namespace QuorvelCommon::Shop
{

ShopModel::ShopModel(UserProfile::BaseUserProfileModel& profile,
                     std::vector<std::shared_ptr<Data::IShopInventory>> inventories)
    : profile_(profile), shopInventories(std::move(inventories))
{
    OnInventoryUpdated.Add([] {});
}

ShopModel::~ShopModel()
{
    // A model dropped without Dispose must not stay subscribed to the shared profile.
    if (subscribed_)
        profile_.OnInventoryUpdated.Remove(this, &ShopModel::LoadInventory);
}

void ShopModel::Initialize(const std::string& categoryInventoryId)
{
    LoadCategoryInventory(categoryInventoryId);
    // A second subscription would rebuild everything twice for each profile event.
    if (!subscribed_)
    {
        profile_.OnInventoryUpdated.Add(this, &ShopModel::LoadInventory);
        subscribed_ = true;
    }
}

void ShopModel::LoadCategoryInventory(const std::string& inventoryCategoryId)
{
    if (currentInventoryCategoryId == inventoryCategoryId)
        return;
    const auto found =
        std::find_if(shopInventories.begin(), shopInventories.end(),
                     [&](const auto& shop) { return shop->CategoryId() == inventoryCategoryId; });
    if (found == shopInventories.end())
    {
        Engine::Log::Error("ShopModel: no shop inventory \"" + inventoryCategoryId +
                           "\" in the configuration");
        return;
    }
    currentInventoryCategoryId = inventoryCategoryId;
    // This points into the inventory object, which the shared pointer in shopInventories keeps
    // alive.
    currentShopInventory = &(*found)->Inventory();
    LoadInventory();
}

// Builds into local containers and moves them into place before raising the event, so listeners
// read a complete new snapshot. Goods of categories 0, 1, 0 come out as group 0 with the first and
// third, then group 1 with the second.
void ShopModel::LoadInventory()
{
    std::vector<std::shared_ptr<Data::IShopItem>> goods;
    CategorizedItems grouped;
    if (currentShopInventory != nullptr)
        for (const Data::ShopGoodData& data : *currentShopInventory)
        {
            auto good = std::make_shared<InventoryGood>();
            good->inventoryId = data.InventoryId();
            good->categoryId = data.CategoryId();
            good->cost = data.Cost();
            good->currencyType = data.CurrencyType();
            good->icon = data.Icon();
            good->previewPrefab = data.PreviewPrefab();
            // Ownership can only open a good: one authored as unlocked stays open even when the
            // profile lacks it.
            good->isLocked = data.IsLocked() && !profile_.HasItem(good->inventoryId);
            auto group = std::find_if(grouped.begin(), grouped.end(),
                                      [&](const auto& entry) { return entry.first == good->categoryId; });
            if (group == grouped.end())
                group = grouped.insert(grouped.end(), {good->categoryId, {}});
            // Both containers share the same object, which lets the view find the selected good by
            // comparing pointers.
            group->second.push_back(good);
            goods.push_back(std::move(good));
        }
    inventory = std::move(goods);
    categorizedInventory = std::move(grouped);
    OnInventoryUpdated.Raise();
}

void ShopModel::Dispose()
{
    OnInventoryUpdated.Set([] {});
    if (subscribed_)
        profile_.OnInventoryUpdated.Remove(this, &ShopModel::LoadInventory);
    subscribed_ = false;
    // With the id cleared, the next Initialize passes the same-category check and reloads, picking
    // up unlocks made while unsubscribed.
    currentInventoryCategoryId.reset();
}

std::shared_ptr<Data::IShopItem> ShopModel::SelectedItem() const
{
    const std::string equipped = profile_.GetEquippedItemId(currentInventoryCategoryId.value_or(""));
    const auto found = std::find_if(inventory.begin(), inventory.end(),
                                    [&](const auto& good) { return good->InventoryId() == equipped; });
    return found == inventory.end() ? nullptr : *found;
}

void ShopModel::SetSelectedItem(const std::shared_ptr<Data::IShopItem>& item)
{
    // Pointers are compared, so the same good from a rebuilt snapshot counts as new and is
    // considered for equipping again.
    if (item == selectedShopItem)
        return;
    selectedShopItem = item;
    // A good authored as open but missing from the profile is remembered without being equipped.
    if (item && !item->IsLocked() && profile_.HasItem(item->InventoryId()))
        profile_.EquipItem(currentInventoryCategoryId.value_or(""), item->InventoryId());
}

std::vector<std::shared_ptr<Data::IShopItem>> ShopModel::LockedForRewardItems() const
{
    std::vector<std::shared_ptr<Data::IShopItem>> locked;
    for (const auto& good : inventory)
        if (good->CategoryId() == static_cast<int>(Data::ShopCategory::UnlockAsReward) && good->IsLocked())
            locked.push_back(good);
    return locked;
}

std::vector<std::shared_ptr<Data::IShopItem>> ShopModel::GetCategoryItems(int category) const
{
    const auto found = std::find_if(categorizedInventory.begin(), categorizedInventory.end(),
                                    [&](const auto& entry) { return entry.first == category; });
    return found == categorizedInventory.end() ? std::vector<std::shared_ptr<Data::IShopItem>>{}
                                               : found->second;
}

} // namespace QuorvelCommon::Shop
