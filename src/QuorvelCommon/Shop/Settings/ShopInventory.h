#pragma once

#include "QuorvelCommon/Shop/Data/IShopInventory.h"

namespace QuorvelCommon::Shop::Settings
{

// One authored inventory: an identifier and its goods in catalogue order.
class ShopInventory : public Data::IShopInventory
{
public:
    std::string categoryId;
    std::vector<Data::ShopGoodData> inventory;

    const std::string& CategoryId() const override { return categoryId; }
    const std::vector<Data::ShopGoodData>& Inventory() const override { return inventory; }
};

} // namespace QuorvelCommon::Shop::Settings
