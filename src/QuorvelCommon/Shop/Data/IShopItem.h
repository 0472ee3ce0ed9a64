#pragma once

#include "Engine/UI/Sprite.h"
#include "QuorvelCommon/PreviewDrawer/IPreviewableItem.h"
#include "QuorvelCommon/Shop/Data/IShopInventoryItem.h"

#include <memory>

namespace QuorvelCommon::Shop::Data
{

// A good as the shop screen shows it.
class IShopItem : public IShopInventoryItem, public PreviewDrawer::IPreviewableItem
{
public:
    virtual std::shared_ptr<Engine::UI::Sprite> Icon() const = 0;
    virtual bool IsLocked() const = 0;
};

} // namespace QuorvelCommon::Shop::Data
