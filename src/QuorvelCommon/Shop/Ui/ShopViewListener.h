#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace QuorvelCommon::Shop
{

namespace Ui::Widget
{
class ShopListElement;
}

// Optional notifications of the shop screen; this one writes them to the log.
class ShopViewListener : public Engine::Component
{
public:
    virtual void OnShopInventoryUpdated();
    virtual void OnSelectShopListElement(const std::string& inventoryCategory,
                                         const Ui::Widget::ShopListElement& element);
    virtual void OnPageChanged(int page, int category);
    virtual void OnInventoryCategorySelected(const std::string& categoryInventoryId);
};

} // namespace QuorvelCommon::Shop
