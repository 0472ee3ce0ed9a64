/*
 * Shows the open inventory as pooled pages of tiles and passes the player's actions to the
 * controller. Show opens the controller, which calls back into FillContentList at once and again
 * after each model rebuild; a fill recycles the old pages and lays out new ones. Selecting a tile
 * moves the highlight, redraws the preview and lets the model equip the good. A successful unlock
 * refills the pages through the profile's event and then selects the good. Construct has to run
 * before Show has any effect.
 */
#include "QuorvelCommon/Shop/Ui/ShopView.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

#include <algorithm>

namespace QuorvelCommon::Shop
{

using Ui::Widget::ShopListElement;
using Ui::Widget::ShopShowroomPage;

void ShopView::Construct(std::shared_ptr<ShopController> controller, ShopShowroomPage::ObjectPool& pagePool,
                         Engine::Di::DiContainer& container)
{
    shopController = std::move(controller);
    shopShowroomPagePool = &pagePool;
    scrollRect = scrollPager;
    shopInventoryCategory_ = defaultShopInventoryCategory;
    // A drawer already assigned wins; the template is instantiated only when there is none.
    if (!itemPreviewDrawer && !itemPreviewDrawerPrefab.empty())
    {
        Engine::SceneObject* drawer = container.InstantiatePrefabResource(itemPreviewDrawerPrefab);
        itemPreviewDrawer =
            drawer ? drawer->GetComponentInChildren<PreviewDrawer::ItemPreviewDrawer>(true) : nullptr;
        if (!itemPreviewDrawer)
            Engine::Log::Error("ShopView: the template \"" + itemPreviewDrawerPrefab +
                               "\" has no ItemPreviewDrawer");
    }
}

void ShopView::Show()
{
    if (shown_ || !shopController)
        return;
    // Set before Open because Open fills the view and notifies the listener, and a listener that
    // selects a tile from there would be ignored while this is false.
    shown_ = true;
    shopController->Open(*this);
    GetSceneObject().SetActive(true);
    // Attached after the first fill, so page changes made while filling do not reach the listener.
    if (Engine::UI::ScrollRect* pager = scrollPager.Get())
        pager->OnPageChanged.Add(this, &ShopView::OnPageChanged);
}

void ShopView::Hide()
{
    if (!shown_)
        return;
    // Detached first so that removing the pages below is not reported as a page change.
    if (Engine::UI::ScrollRect* pager = scrollPager.Get())
        pager->OnPageChanged.Remove(this, &ShopView::OnPageChanged);
    RecycleShowroomPages();
    shopController->Close();
    if (PreviewDrawer::ItemPreviewDrawer* drawer = itemPreviewDrawer.Get())
        drawer->Invalidate();
    shown_ = false;
    GetSceneObject().SetActive(false);
}

// Gives each category its own run of pages. If a page takes 6 goods, 7 goods of one category
// followed by 2 of another fill three pages holding 6, 1 and 2.
void ShopView::FillContentList(const CategorizedItems& categorizedShopItems,
                               const std::shared_ptr<Data::IShopItem>& selectedItem)
{
    if (PreviewDrawer::ItemPreviewDrawer* drawer = itemPreviewDrawer.Get())
        drawer->DrawPreview(selectedItem);
    RecycleShowroomPages();
    Common::Ui::PageIndicator* indicator = pageIndicator.Get();
    int selectedPage = 0;
    for (const auto& [category, goods] : categorizedShopItems)
    {
        ShopShowroomPage* current = nullptr;
        for (const auto& good : goods)
        {
            const bool isSelected = good == selectedItem;
            ShopListElement* element = nullptr;
            // A page that refuses the good is full, so a new one is spawned and takes it; a null
            // page marks the start of a category.
            if (current == nullptr || !current->BoundedAddElement(good, isSelected, element))
            {
                if (indicator)
                    indicator->AddPage();
                current = shopShowroomPagePool->Spawn(scrollPager.Get());
                BindShopElementEvents(*current);
                current->AddElement(good, isSelected, element);
                auto list = std::find_if(shopShowroomPages.begin(), shopShowroomPages.end(),
                                         [category = category](const auto& entry)
                                         { return entry.first == category; });
                if (list == shopShowroomPages.end())
                    list = shopShowroomPages.insert(shopShowroomPages.end(), {category, {}});
                list->second.emplace_back(current);
            }
            if (isSelected)
            {
                selectedShopListElement = element;
                // The current page is the last one added, so its index is the count less one: on
                // the third page Count() is 3 and the index 2.
                selectedPage = indicator ? indicator->Count() - 1 : 0;
            }
        }
    }
    if (indicator)
        indicator->SelectPage(selectedPage);
    if (ShopViewListener* listener = shopViewListener.Get())
        listener->OnShopInventoryUpdated();
}

// The item may belong to a snapshot the unlock has already replaced, so the matching tile is
// looked up among the pages of its category and that tile's own item is used from there on.
void ShopView::SelectItem(const Data::IShopItem& shopItem)
{
    if (!shown_)
        return;
    const auto pages = std::find_if(shopShowroomPages.begin(), shopShowroomPages.end(),
                                    [&](const auto& entry) { return entry.first == shopItem.CategoryId(); });
    if (pages == shopShowroomPages.end())
        return;
    for (const auto& page : pages->second)
        if (ShopShowroomPage* showroom = page.Get())
            if (ShopListElement* element = showroom->TryGet(shopItem))
            {
                SelectItem(*element);
                return;
            }
}

void ShopView::SelectItem(ShopListElement& element)
{
    if (!shown_ || selectedShopListElement.Get() == &element)
        return;
    if (ShopListElement* old = selectedShopListElement.Get())
        old->Select(false);
    selectedShopListElement = &element;
    element.Select(true);
    if (PreviewDrawer::ItemPreviewDrawer* drawer = itemPreviewDrawer.Get())
        drawer->DrawPreview(element.Item());
    shopController->OnItemSelected(element.Item());
    if (ShopViewListener* listener = shopViewListener.Get())
        listener->OnSelectShopListElement(shopInventoryCategory_, element);
}

void ShopView::OnUnlockClicked()
{
    if (!shown_)
        return;
    if (ShopListElement* element = selectedShopListElement.Get())
        shopController->UnlockItem(element->Item());
}

void ShopView::OnUnlockRandomWithReward()
{
    if (shown_)
        shopController->UnlockRandomWithReward();
}

void ShopView::OnInventoryCategorySelected(const std::string& inventoryCategoryId)
{
    if (!shown_ || inventoryCategoryId == shopInventoryCategory_)
        return;
    // Stored before the switch, since loading the category refills the view and calls the listener
    // before returning.
    shopInventoryCategory_ = inventoryCategoryId;
    shopController->SelectInventoryCategory(inventoryCategoryId);
    if (ShopViewListener* listener = shopViewListener.Get())
        listener->OnInventoryCategorySelected(inventoryCategoryId);
}

void ShopView::OnPageChanged(int page)
{
    if (ShopViewListener* listener = shopViewListener.Get(); listener && !shopShowroomPages.empty())
        listener->OnPageChanged(page, CurrentCategory());
}

int ShopView::SelectedPage() const
{
    const Common::Ui::PageIndicator* indicator = pageIndicator.Get();
    return indicator ? indicator->SelectedPage() : 0;
}

// Walks the categories' page counts until the selected index falls inside one. With 2 pages for
// category 0 and 3 for category 2, index 3 becomes 1 after the first group and lands in category
// 2. Returns -1 when there are no pages or the index lies past the last.
int ShopView::CurrentCategory() const
{
    int index = SelectedPage();
    for (const auto& [category, pages] : shopShowroomPages)
    {
        if (index < static_cast<int>(pages.size()))
            return category;
        index -= static_cast<int>(pages.size());
    }
    return -1;
}

void ShopView::BindShopElementEvents(ShopShowroomPage& page)
{
    page.SelectItem.Add([this](ShopListElement& element) { SelectItem(element); });
    // The page receives the drag, so its three drag events are handed on to the pager to let a
    // swipe over the tiles scroll.
    page.OnBeginDragEvent.Add(
        [this](Engine::UI::PointerEventData& e)
        {
            if (Engine::UI::ScrollRect* pager = scrollRect.Get())
                pager->OnBeginDrag(e);
        });
    page.OnDragEvent.Add(
        [this](Engine::UI::PointerEventData& e)
        {
            if (Engine::UI::ScrollRect* pager = scrollRect.Get())
                pager->OnDrag(e);
        });
    page.OnEndDragEvent.Add(
        [this](Engine::UI::PointerEventData& e)
        {
            if (Engine::UI::ScrollRect* pager = scrollRect.Get())
                pager->OnEndDrag(e);
        });
}

void ShopView::RecycleShowroomPages()
{
    for (const auto& [category, pages] : shopShowroomPages)
        for (const auto& page : pages)
            if (ShopShowroomPage* showroom = page.Get())
                shopShowroomPagePool->Despawn(showroom);
    // The selected tile went back to the pool with its page; a refill must not treat the reused
    // tile as still selected.
    selectedShopListElement = nullptr;
    if (Common::Ui::PageIndicator* indicator = pageIndicator.Get())
        indicator->Clear();
    shopShowroomPages.clear();
    if (Engine::UI::ScrollRect* pager = scrollPager.Get())
        pager->RemoveAllPages();
}

// Closes the controller when the view is destroyed while still shown, so the model leaves the
// profile and no later refill reaches this view. Pages are not recycled here.
void ShopView::OnDestroy()
{
    if (shown_ && shopController)
        shopController->Close();
    if (Engine::UI::ScrollRect* pager = scrollPager.Get())
        pager->OnPageChanged.Remove(this, &ShopView::OnPageChanged);
    shown_ = false;
}

} // namespace QuorvelCommon::Shop
