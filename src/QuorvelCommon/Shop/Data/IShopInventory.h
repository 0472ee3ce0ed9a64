#pragma once

#include "QuorvelCommon/Shop/Data/ShopGoodData.h"

#include <string>
#include <vector>

namespace QuorvelCommon::Shop::Data
{

class IShopInventory
{
public:
    virtual ~IShopInventory() = default;
    // The inventory's identifier, also the equip slot of its goods.
    virtual const std::string& CategoryId() const = 0;
    virtual const std::vector<ShopGoodData>& Inventory() const = 0;
};

} // namespace QuorvelCommon::Shop::Data
