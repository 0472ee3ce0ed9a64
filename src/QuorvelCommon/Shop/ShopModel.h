#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Shop/Data/IShopInventory.h"
#include "QuorvelCommon/Shop/Data/IShopItem.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QuorvelCommon::Shop
{

// Goods grouped by unlock category, the groups in the order they first appear in the catalogue.
using CategorizedItems = std::vector<std::pair<int, std::vector<std::shared_ptr<Data::IShopItem>>>>;

// The open inventory's goods with their current lock state. Every unlock (the profile's
// inventory event) rebuilds the snapshot while the model is initialised.
class ShopModel
{
public:
    // The model's snapshot of one good.
    class InventoryGood : public Data::IShopItem
    {
    public:
        std::string InventoryId() const override { return inventoryId; }
        int CategoryId() const override { return categoryId; }
        int Cost() const override { return cost; }
        std::string CurrencyType() const override { return currencyType; }
        std::shared_ptr<Engine::UI::Sprite> Icon() const override { return icon; }
        std::string PreviewPrefab() const override { return previewPrefab; }
        bool IsLocked() const override { return isLocked; }

        std::string inventoryId;
        int categoryId = 0;
        int cost = 0;
        std::string currencyType;
        std::shared_ptr<Engine::UI::Sprite> icon;
        std::string previewPrefab;
        bool isLocked = false;
    };

    using Dependencies = Engine::Di::Ctor<UserProfile::BaseUserProfileModel&,
                                          std::vector<std::shared_ptr<Data::IShopInventory>>>;
    ShopModel(UserProfile::BaseUserProfileModel& profile,
              std::vector<std::shared_ptr<Data::IShopInventory>> shopInventories);
    ~ShopModel();
    ShopModel(const ShopModel&) = delete;
    ShopModel& operator=(const ShopModel&) = delete;

    Engine::Event<> OnInventoryUpdated;

    void Initialize(const std::string& categoryInventoryId);
    // Nothing when the id is the open one. An id no inventory carries is a logged error and
    // leaves the open inventory as it was.
    void LoadCategoryInventory(const std::string& inventoryCategoryId);
    void LoadInventory();
    void Dispose();

    // The snapshot of the good equipped in the open inventory's slot, or null.
    std::shared_ptr<Data::IShopItem> SelectedItem() const;
    // Remembers the item and, when it is unlocked and owned, equips it in the open inventory's slot.
    void SetSelectedItem(const std::shared_ptr<Data::IShopItem>& item);
    std::vector<std::shared_ptr<Data::IShopItem>> LockedForRewardItems() const;
    // Empty for a category with no goods.
    std::vector<std::shared_ptr<Data::IShopItem>> GetCategoryItems(int category) const;

    const CategorizedItems& CategorizedInventory() const { return categorizedInventory; }
    const std::vector<std::shared_ptr<Data::IShopItem>>& Inventory() const { return inventory; }
    const std::optional<std::string>& CurrentInventoryCategoryId() const
    {
        return currentInventoryCategoryId;
    }

private:
    std::vector<std::shared_ptr<Data::IShopItem>> inventory;
    CategorizedItems categorizedInventory;
    UserProfile::BaseUserProfileModel& profile_;
    std::vector<std::shared_ptr<Data::IShopInventory>> shopInventories;
    const std::vector<Data::ShopGoodData>* currentShopInventory = nullptr;
    std::optional<std::string> currentInventoryCategoryId;
    std::shared_ptr<Data::IShopItem> selectedShopItem;
    bool subscribed_ = false;
};

} // namespace QuorvelCommon::Shop
