#pragma once

#include "QuorvelCommon/Shop/Settings/ShopInventory.h"

#include <memory>
#include <vector>

namespace QuorvelCommon::Shop::Settings
{

// The whole catalogue.
class ShopConfiguration
{
public:
    // Goods on one showroom page.
    int maxItemsPerPage = 6;
    std::vector<std::shared_ptr<ShopInventory>> Inventories;
};

} // namespace QuorvelCommon::Shop::Settings
