#pragma once

#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Shop/Base/IUnlockService.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace QuorvelCommon::Shop
{

// Offers a locked good to each unlock service in binding order; the first that handles it owns
// the outcome.
class UnlockManager
{
public:
    using Dependencies = Engine::Di::Ctor<UserProfile::BaseUserProfileModel&,
                                          std::vector<std::shared_ptr<Base::IUnlockService>>>;
    UnlockManager(UserProfile::BaseUserProfileModel& profile,
                  std::vector<std::shared_ptr<Base::IUnlockService>> services)
        : profile_(profile), services_(std::move(services))
    {
    }

    bool IsLocked(const Data::IShopInventoryItem& item) const
    {
        return !profile_.HasItem(item.InventoryId());
    }
    // True when the good is owned already or a service took it; false (and callback(false)) when
    // no service handles it.
    bool Unlock(const std::shared_ptr<Data::IShopInventoryItem>& item, std::function<void(bool)> callback);

private:
    UserProfile::BaseUserProfileModel& profile_;
    std::vector<std::shared_ptr<Base::IUnlockService>> services_;
};

} // namespace QuorvelCommon::Shop
