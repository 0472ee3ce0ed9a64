#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Shop/ShopModel.h"
#include "QuorvelCommon/Shop/UnlockManager.h"
#include "QuorvelCommon/Utils/RandomSource.h"

#include <memory>
#include <string>

namespace QuorvelCommon::Shop
{

class ShopView;

// Keeps one open shop view filled from its model and runs unlocks for it. Between Close and the
// next Open it reaches no view: late unlock outcomes and refreshes are dropped.
class ShopController
{
public:
    using Dependencies = Engine::Di::Ctor<std::shared_ptr<ShopModel>, UnlockManager&, Utils::RandomSource*>;
    ShopController(std::shared_ptr<ShopModel> model, UnlockManager& unlockManager,
                   Utils::RandomSource* random);
    ~ShopController();
    ShopController(const ShopController&) = delete;
    ShopController& operator=(const ShopController&) = delete;

    void Open(ShopView& shopView);
    void Close();
    void UnlockItem(const std::shared_ptr<Data::IShopItem>& item);
    void UnlockRandomWithReward();
    void OnItemSelected(const std::shared_ptr<Data::IShopItem>& item) { model_->SetSelectedItem(item); }
    void SelectInventoryCategory(const std::string& inventoryCategoryId)
    {
        model_->LoadCategoryInventory(inventoryCategoryId);
    }
    void ListShopItems();

    const ShopModel& Model() const { return *model_; }

private:
    ShopView* View() const { return shopView_.Get(); }

    std::shared_ptr<ShopModel> model_;
    UnlockManager& unlockManager_;
    Utils::RandomSource& random_;
    Engine::Ref<ShopView> shopView_;
    // Reads expired once the controller is gone; late unlock outcomes check it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace QuorvelCommon::Shop
