#pragma once

#include <string>

namespace QuorvelCommon::UserProfile
{

// Anything that can be owned; InventoryId is its key in the inventory.
class IInventoryItem
{
public:
    virtual ~IInventoryItem() = default;
    virtual std::string InventoryId() const = 0;
};

} // namespace QuorvelCommon::UserProfile
