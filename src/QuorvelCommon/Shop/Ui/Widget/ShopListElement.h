#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/MonoMemoryPool.h"
#include "Engine/Di/PlaceholderFactory.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/Text.h"
#include "QuorvelCommon/Shop/Data/IShopItem.h"

#include <memory>

namespace QuorvelCommon::Shop::Ui::Widget
{

// One good's icon tile on a showroom page. Tiles come from a pool and go back to it on Dispose.
class ShopListElement : public Engine::Component,
                        public Engine::UI::IPointerClickHandler,
                        public Engine::UI::IBeginDragHandler,
                        public Engine::UI::IDragHandler,
                        public Engine::UI::IEndDragHandler
{
public:
    class Pool;

    class Factory;

    // Authored on the tile template.
    Engine::Ref<Engine::SceneObject> lockState;
    Engine::Ref<Engine::SceneObject> priceHolder;
    Engine::Ref<Engine::UI::Text> cost;
    Engine::Ref<Engine::SceneObject> selection;
    Engine::Ref<Engine::UI::Image> itemIcon;

    ShopListElement();

    Engine::Event<std::shared_ptr<Data::IShopItem>> SelectItem;
    Engine::Event<Engine::UI::PointerEventData&> OnBeginDragEvent;
    Engine::Event<Engine::UI::PointerEventData&> OnEndDragEvent;
    Engine::Event<Engine::UI::PointerEventData&> OnDragEvent;

    const std::shared_ptr<Data::IShopItem>& Item() const { return item_; }
    // Locked goods unlocked for coins show their price.
    bool ShouldShowPrice() const;
    void Select(bool isSelected);
    bool IsSelected() const;
    // Back to the pool (or destroyed, for a tile made without one).
    void Dispose();

    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override { OnBeginDragEvent.Raise(eventData); }
    void OnDrag(Engine::UI::PointerEventData& eventData) override { OnDragEvent.Raise(eventData); }
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override { OnEndDragEvent.Raise(eventData); }

private:
    friend class Pool;
    void Setup(std::shared_ptr<Data::IShopItem> item, Engine::Transform* parent, Pool& pool);
    void ResetEvents();

    std::shared_ptr<Data::IShopItem> item_;
    Pool* pool_ = nullptr;
};

// The tile pool; spawning sets a tile up for (good, parent).
class ShopListElement::Pool
    : public Engine::Di::MonoMemoryPool<std::shared_ptr<Data::IShopItem>, Engine::Transform*, ShopListElement>
{
protected:
    void Reinitialize(std::shared_ptr<Data::IShopItem> item, Engine::Transform* parent,
                      ShopListElement& element) override
    {
        element.Setup(std::move(item), parent, *this);
    }
};

// A tile for (good, parent), taken from the tile pool.
class ShopListElement::Factory : public Engine::Di::PlaceholderFactory<std::shared_ptr<Data::IShopItem>,
                                                                       Engine::Transform*, ShopListElement>
{
};

} // namespace QuorvelCommon::Shop::Ui::Widget
