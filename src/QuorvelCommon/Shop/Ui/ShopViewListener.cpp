/*
 * Writes one informational log line for each shop screen notification and changes no state; the
 * methods are virtual, so an override replaces the log line unless it calls the base version.
 */
#include "QuorvelCommon/Shop/Ui/ShopViewListener.h"

#include "Engine/Core/Log.h"
#include "QuorvelCommon/Shop/Ui/Widget/ShopListElement.h"

namespace QuorvelCommon::Shop
{

void ShopViewListener::OnShopInventoryUpdated()
{
    Engine::Log::Info("Shop Initialized");
}

void ShopViewListener::OnSelectShopListElement(const std::string& inventoryCategory,
                                               const Ui::Widget::ShopListElement& element)
{
    // A tile may hold no good; its id is then logged as an empty string.
    Engine::Log::Info("Element selected cid:" + inventoryCategory +
                      ", iid:" + (element.Item() ? element.Item()->InventoryId() : std::string()));
}

void ShopViewListener::OnPageChanged(int page, int category)
{
    Engine::Log::Info("Page changed " + std::to_string(page) + ", category " + std::to_string(category));
}

void ShopViewListener::OnInventoryCategorySelected(const std::string& categoryInventoryId)
{
    Engine::Log::Info("Category selected " + categoryInventoryId);
}

} // namespace QuorvelCommon::Shop
