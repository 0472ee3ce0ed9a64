/*
 * Holds the authored data of one good and exposes it, unchanged, through the shop item interface.
 */
#pragma once

#include "QuorvelCommon/Shop/Data/IShopItem.h"
#include "QuorvelCommon/Shop/Data/ShopCategory.h"

#include <memory>
#include <string>

namespace QuorvelCommon::Shop::Data
{

// One entry of a shop inventory, as authored.
class ShopGoodData : public IShopItem
{
public:
    std::string inventoryId;
    ShopCategory category = ShopCategory::UnlockForCoins;
    int cost = 0;
    // Whether the good starts locked.
    bool isLocked = true;
    // Unlock services match on this text, while the category drives grouping and the random reward
    // draw, so the two have to be authored to agree.
    std::string currencyType;
    std::shared_ptr<Engine::UI::Sprite> icon;
    std::string previewPrefab;

    std::string InventoryId() const override { return inventoryId; }
    int CategoryId() const override { return static_cast<int>(category); }
    int Cost() const override { return cost; }
    std::string CurrencyType() const override { return currencyType; }
    std::shared_ptr<Engine::UI::Sprite> Icon() const override { return icon; }
    std::string PreviewPrefab() const override { return previewPrefab; }
    // The authored starting state only; ShopModel combines it with what the player owns.
    bool IsLocked() const override { return isLocked; }
};

} // namespace QuorvelCommon::Shop::Data
