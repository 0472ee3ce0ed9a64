/*
 * Fills a pager page with tiles up to a configured limit and re-raises the tiles' click and drag
 * events as its own, so a listener binds to the page instead of to each tile. Construct must run
 * before the first tile is added, because it supplies the factory and the limit. Despawning
 * returns the tiles, hides the page and resets its events, which leaves it empty for the next
 * spawn.
 */
#include "QuorvelCommon/Shop/Ui/Widget/ShopShowroomPage.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

#include <stdexcept>

namespace QuorvelCommon::Shop::Ui::Widget
{

void ShopShowroomPage::ObjectPool::Reinitialize(Engine::UI::ScrollRect* scrollView, ShopShowroomPage& page)
{
    if (scrollView != nullptr)
        if (Engine::RectTransform* rect = page.GetSceneObject().GetRectTransform())
            scrollView->AddPage(*rect);
}

void ShopShowroomPage::ObjectPool::OnDespawned(ShopShowroomPage& page)
{
    // Tiles are given back before the base class takes the page, so a page in the pool holds none.
    page.Unbind();
    MonoMemoryPool::OnDespawned(page);
}

ShopShowroomPage::ShopShowroomPage()
{
    ResetEvents();
}

void ShopShowroomPage::Construct(ShopListElement::Factory& factory,
                                 const Settings::ShopConfiguration& configuration)
{
    shopListElementPool = &factory;
    maxElementsPerPage = configuration.maxItemsPerPage;
}

bool ShopShowroomPage::BoundedAddElement(const std::shared_ptr<Data::IShopItem>& item, bool isSelected,
                                         ShopListElement*& newElement)
{
    // With a limit of 9, the ninth tile is added at size 8 and the tenth is refused at size 9. The
    // limit is 0 until Construct runs, so such a page refuses here and never reaches the throw in
    // AddElement.
    if (static_cast<int>(shopItemViews.size()) >= maxElementsPerPage)
    {
        newElement = nullptr;
        return false;
    }
    AddElement(item, isSelected, newElement);
    return true;
}

void ShopShowroomPage::AddElement(const std::shared_ptr<Data::IShopItem>& item, bool isSelected,
                                  ShopListElement*& newElement)
{
    if (shopListElementPool == nullptr)
        throw std::logic_error("ShopShowroomPage used before it was injected");
    newElement = shopListElementPool->Create(item, &GetTransform());
    // Must follow Create, since the spawn clears the tile's selection.
    newElement->Select(isSelected);
    BindShopElementEvents(*newElement);
    shopItemViews.emplace_back(newElement);
}

ShopListElement* ShopShowroomPage::TryGet(const Data::IShopItem& item) const
{
    for (const auto& view : shopItemViews)
        if (ShopListElement* element = view.Get();
            element && element->Item() && element->Item()->InventoryId() == item.InventoryId())
            return element;
    return nullptr;
}

int ShopShowroomPage::CategoryId() const
{
    const ShopListElement* first = shopItemViews.empty() ? nullptr : shopItemViews.front().Get();
    return first && first->Item() ? first->Item()->CategoryId() : -1;
}

void ShopShowroomPage::Unbind()
{
    for (const auto& view : shopItemViews)
        if (ShopListElement* element = view.Get())
            element->Dispose();
    shopItemViews.clear();
    GetSceneObject().SetActive(false);
    ResetEvents();
}

void ShopShowroomPage::BindShopElementEvents(ShopListElement& element)
{
    // The click arrives with the good but is passed on with the tile, hence the captured
    // reference, which is checked in case the tile is gone. The page is captured as a plain
    // pointer; Unbind disposes the tiles, which resets these handlers before the page is reused.
    element.SelectItem.Add(
        [this, ref = Engine::Ref<ShopListElement>(&element)](std::shared_ptr<Data::IShopItem>)
        {
            if (ShopListElement* tile = ref.Get())
                SelectItem.Raise(*tile);
        });
    element.OnBeginDragEvent.Add([this](Engine::UI::PointerEventData& e) { OnBeginDragEvent.Raise(e); });
    element.OnDragEvent.Add([this](Engine::UI::PointerEventData& e) { OnDragEvent.Raise(e); });
    element.OnEndDragEvent.Add([this](Engine::UI::PointerEventData& e) { OnEndDragEvent.Raise(e); });
}

void ShopShowroomPage::ResetEvents()
{
    SelectItem.Set([](ShopListElement&) {});
    OnBeginDragEvent.Set([](Engine::UI::PointerEventData&) {});
    OnDragEvent.Set([](Engine::UI::PointerEventData&) {});
    OnEndDragEvent.Set([](Engine::UI::PointerEventData&) {});
}

} // namespace QuorvelCommon::Shop::Ui::Widget
