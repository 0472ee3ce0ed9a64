/*
 * Fills a pooled tile from a good and turns pointer input into events. The pool calls Setup on
 * each spawn, so whatever a previous use left on the tile has to be overwritten there or cleared
 * in Dispose. Clicks are raised with the good, drags with the pointer data, for the owning page to
 * pass on.
 */
#include "QuorvelCommon/Shop/Ui/Widget/ShopListElement.h"

#include "Engine/Core/Transform.h"
#include "Engine/UI/PointerEventData.h"
#include "QuorvelCommon/Shop/Data/ShopCategory.h"

#include <cmath>
#include <string>

namespace QuorvelCommon::Shop::Ui::Widget
{

namespace
{
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active)
{
    if (Engine::SceneObject* target = object.Get())
        target->SetActive(active);
}
} // namespace

ShopListElement::ShopListElement()
{
    ResetEvents();
}

void ShopListElement::Setup(std::shared_ptr<Data::IShopItem> item, Engine::Transform* parent, Pool& pool)
{
    item_ = std::move(item);
    pool_ = &pool;
    GetTransform().SetParent(parent, false);
    if (Engine::UI::Image* icon = itemIcon.Get())
        icon->sprite = item_ ? item_->Icon() : nullptr;
    SetActive(lockState, item_ && item_->IsLocked());
    SetActive(priceHolder, ShouldShowPrice());
    if (Engine::UI::Text* text = cost.Get())
        text->SetText(item_ ? std::to_string(item_->Cost()) : std::string());
    // A reused tile may still show its old selection frame; the page applies the real selection
    // after the spawn.
    Select(false);
}

bool ShopListElement::ShouldShowPrice() const
{
    return item_ && item_->IsLocked() &&
           item_->CategoryId() == static_cast<int>(Data::ShopCategory::UnlockForCoins);
}

void ShopListElement::Select(bool isSelected)
{
    SetActive(selection, isSelected);
}

bool ShopListElement::IsSelected() const
{
    const Engine::SceneObject* frame = selection.Get();
    // The frame's active flag is the only record of the selection, so a tile without a frame
    // reports false even after Select(true).
    return frame != nullptr && frame->IsActiveSelf();
}

void ShopListElement::Dispose()
{
    ResetEvents();
    // The pointer is cleared before the tile is handed back; the next Setup stores it again.
    Pool* pool = pool_;
    pool_ = nullptr;
    if (pool != nullptr)
        pool->Despawn(this);
    else
        Engine::Object::Destroy(&GetSceneObject());
}

void ShopListElement::OnPointerClick(Engine::UI::PointerEventData& eventData)
{
    eventData.Use();
    SelectItem.Raise(item_);
}

void ShopListElement::ResetEvents()
{
    SelectItem.Set([](std::shared_ptr<Data::IShopItem>) {});
    OnBeginDragEvent.Set([](Engine::UI::PointerEventData&) {});
    OnEndDragEvent.Set([](Engine::UI::PointerEventData&) {});
    OnDragEvent.Set([](Engine::UI::PointerEventData&) {});
}

} // namespace QuorvelCommon::Shop::Ui::Widget
