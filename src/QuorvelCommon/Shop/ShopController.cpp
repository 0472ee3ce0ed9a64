/*
 * Links one ShopModel to the view that is currently open. Open loads the view's category, listens
 * for model updates and fills the view; each later rebuild refills it through ListShopItems.
 * Unlocks go out through the UnlockManager, and a success comes back as a selection in the view.
 */
#include "QuorvelCommon/Shop/ShopController.h"

#include "QuorvelCommon/Shop/Ui/ShopView.h"

namespace QuorvelCommon::Shop
{

ShopController::ShopController(std::shared_ptr<ShopModel> model, UnlockManager& unlockManager,
                               Utils::RandomSource* random)
    : model_(std::move(model)), unlockManager_(unlockManager),
      random_(random != nullptr ? *random : Utils::RandomSource::Shared())
{
}

ShopController::~ShopController()
{
    model_->Dispose();
}

void ShopController::Open(ShopView& shopView)
{
    shopView_ = &shopView;
    // The model loads before the handler is attached, so that load does not reach ListShopItems
    // and the explicit call below fills the view once, not twice.
    model_->Initialize(shopView.ShopInventoryCategory());
    model_->OnInventoryUpdated.Add(this, &ShopController::ListShopItems);
    ListShopItems();
}

void ShopController::Close()
{
    shopView_ = nullptr;
    model_->Dispose();
}

void ShopController::UnlockItem(const std::shared_ptr<Data::IShopItem>& item)
{
    // Without the lock test a good that is already open could be charged again.
    if (!item || !item->IsLocked())
        return;
    // The outcome may come after Close or after the controller is gone; it then reaches nothing.
    unlockManager_.Unlock(item,
                          [this, alive = std::weak_ptr<bool>(alive_), item](bool success)
                          {
                              // Expiry is tested before View(), which reads a member of the
                              // controller.
                              if (!success || alive.expired())
                                  return;
                              if (ShopView* view = View())
                                  view->SelectItem(*item);
                          });
}

void ShopController::UnlockRandomWithReward()
{
    const auto locked = model_->LockedForRewardItems();
    if (locked.empty())
        return;
    UnlockItem(locked[static_cast<std::size_t>(random_.Range(0, static_cast<int>(locked.size())))]);
}

void ShopController::ListShopItems()
{
    if (ShopView* view = View())
        view->FillContentList(model_->CategorizedInventory(), model_->SelectedItem());
}

} // namespace QuorvelCommon::Shop
