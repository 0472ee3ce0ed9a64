#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/CallConstruct.h"
#include "Engine/UI/ScrollRect.h"
#include "QuorvelCommon/Common/Ui/PageIndicator.h"
#include "QuorvelCommon/PreviewDrawer/ItemPreviewDrawer.h"
#include "QuorvelCommon/Shop/ShopController.h"
#include "QuorvelCommon/Shop/ShopModel.h"
#include "QuorvelCommon/Shop/Ui/ShopViewListener.h"
#include "QuorvelCommon/Shop/Ui/Widget/ShopShowroomPage.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QuorvelCommon::Shop
{

// The shop screen: the open inventory's goods on pages of a horizontal pager, one unlock
// category after another, each category starting on a new page; dots below, a 3D preview of
// the selected good. Between Hide and the next Show its operations do nothing.
class ShopView : public Engine::Di::Injected<ShopView, Engine::Component>
{
public:
    using ShowroomPages = std::vector<std::pair<int, std::vector<Engine::Ref<Ui::Widget::ShopShowroomPage>>>>;

    // Authored on the screen.
    std::string itemPreviewDrawerPrefab;
    Engine::Ref<Engine::UI::ScrollRect> scrollPager;
    Engine::Ref<Common::Ui::PageIndicator> pageIndicator;
    std::string defaultShopInventoryCategory;
    Engine::Ref<ShopViewListener> shopViewListener;

    void Construct(std::shared_ptr<ShopController> shopController,
                   Ui::Widget::ShopShowroomPage::ObjectPool& shopShowroomPagePool,
                   Engine::Di::DiContainer& container);

    void Show();
    void Hide();
    bool IsShown() const { return shown_; }

    void FillContentList(const CategorizedItems& categorizedShopItems,
                         const std::shared_ptr<Data::IShopItem>& selectedItem);
    void SelectItem(const Data::IShopItem& shopItem);
    void SelectItem(Ui::Widget::ShopListElement& element);
    void OnUnlockClicked();
    void OnUnlockRandomWithReward();
    void OnInventoryCategorySelected(const std::string& inventoryCategoryId);
    virtual void OnPageChanged(int page);

    const std::string& ShopInventoryCategory() const { return shopInventoryCategory_; }
    int SelectedPage() const;
    // The unlock category of the page at SelectedPage, in creation order; -1 without pages.
    int CurrentCategory() const;
    const ShowroomPages& Pages() const { return shopShowroomPages; }
    Ui::Widget::ShopListElement* SelectedElement() const { return selectedShopListElement.Get(); }
    PreviewDrawer::ItemPreviewDrawer* PreviewDrawer() const { return itemPreviewDrawer.Get(); }
    const ShopController* Controller() const { return shopController.get(); }

    void OnDestroy() override;

private:
    void BindShopElementEvents(Ui::Widget::ShopShowroomPage& page);
    void RecycleShowroomPages();

    Engine::Ref<PreviewDrawer::ItemPreviewDrawer> itemPreviewDrawer;
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    std::shared_ptr<ShopController> shopController;
    Ui::Widget::ShopShowroomPage::ObjectPool* shopShowroomPagePool = nullptr;
    Engine::Ref<Ui::Widget::ShopListElement> selectedShopListElement;
    ShowroomPages shopShowroomPages;
    std::string shopInventoryCategory_;
    bool shown_ = false;
};

} // namespace QuorvelCommon::Shop
