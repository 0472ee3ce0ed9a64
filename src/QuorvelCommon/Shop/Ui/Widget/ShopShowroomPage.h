#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/CallConstruct.h"
#include "Engine/Di/MonoMemoryPool.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/ScrollRect.h"
#include "QuorvelCommon/Shop/Settings/ShopConfiguration.h"
#include "QuorvelCommon/Shop/Ui/Widget/ShopListElement.h"

#include <memory>
#include <vector>

namespace QuorvelCommon::Shop::Ui::Widget
{

// One page of the shop's pager, holding at most maxItemsPerPage tiles.
class ShopShowroomPage : public Engine::Di::Injected<ShopShowroomPage, Engine::Component>
{
public:
    class ObjectPool;

    ShopShowroomPage();
    void Construct(ShopListElement::Factory& factory, const Settings::ShopConfiguration& configuration);

    Engine::Event<ShopListElement&> SelectItem;
    Engine::Event<Engine::UI::PointerEventData&> OnBeginDragEvent;
    Engine::Event<Engine::UI::PointerEventData&> OnDragEvent;
    Engine::Event<Engine::UI::PointerEventData&> OnEndDragEvent;

    // Adds a tile when the page has room; otherwise newElement is null and the result false.
    bool BoundedAddElement(const std::shared_ptr<Data::IShopItem>& item, bool isSelected,
                           ShopListElement*& newElement);
    void AddElement(const std::shared_ptr<Data::IShopItem>& item, bool isSelected,
                    ShopListElement*& newElement);
    // The first tile showing a good with the item's id, or null.
    ShopListElement* TryGet(const Data::IShopItem& item) const;
    // The unlock category of the first tile's good; -1 for an empty page.
    int CategoryId() const;
    std::size_t Count() const { return shopItemViews.size(); }
    // Tiles back to their pool, the page deactivated, its events reset.
    void Unbind();

private:
    void BindShopElementEvents(ShopListElement& element);
    void ResetEvents();

    std::vector<Engine::Ref<ShopListElement>> shopItemViews;
    ShopListElement::Factory* shopListElementPool = nullptr;
    int maxElementsPerPage = 0;
};

// Spawning adds the page to the scroll view as its next page; despawning unbinds it.
class ShopShowroomPage::ObjectPool
    : public Engine::Di::MonoMemoryPool<Engine::UI::ScrollRect*, ShopShowroomPage>
{
protected:
    void Reinitialize(Engine::UI::ScrollRect* scrollView, ShopShowroomPage& page) override;
    void OnDespawned(ShopShowroomPage& page) override;
};

} // namespace QuorvelCommon::Shop::Ui::Widget
