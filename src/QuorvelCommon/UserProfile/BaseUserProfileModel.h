#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/UserProfile/UserData.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"

#include <string>

namespace QuorvelCommon::UserProfile
{

// The one service through which the wallet, the owned items and the equipped items are read and
// changed. It keeps no data of its own: every call works on the saved records of the container, so
// changes reach the disk with the container's next save. Events are raised after the change.
class BaseUserProfileModel
{
public:
    static constexpr const char* DEFAULT_ITEM_ID = "default_item";
    static constexpr const char* CURRENT_ITEM_CATEGORY = "current_item";

    using Dependencies = Engine::Di::Ctor<SaveSystem::DataContainer&>;
    explicit BaseUserProfileModel(SaveSystem::DataContainer& dataContainer) : dataContainer_(dataContainer) {}

    Engine::Event<UserData&> OnDataUpdated;
    Engine::Event<> OnInventoryUpdated;
    Engine::Event<> OnWalletUpdated;

    double GetCurrencyCount(const std::string& currency) const;
    // Adds amount (negative to spend). Fails without change, and without an event, when the result
    // would be below 0; the currency's entry is created with 0 either way.
    bool TryUpdateWallet(const std::string& currency, double amount);
    // Sets the currency to 0 and raises OnWalletUpdated, even when it already was 0.
    void ResetWallet(const std::string& currency);

    // "default_item" is owned by everyone.
    bool HasItem(const std::string& itemId) const;
    void AddItem(const std::string& itemId, double count);

    // The item equipped in the slot, or "default_item" for an empty slot.
    std::string GetEquippedItemId(const std::string& itemType) const;
    // Ownership is not checked here; the shop does that before equipping.
    void EquipItem(const std::string& itemType, const std::string& inventoryId);

    std::string CurrentItemId() const { return GetEquippedItemId(CURRENT_ITEM_CATEGORY); }
    void SetCurrentItemId(const std::string& value) { EquipItem(CURRENT_ITEM_CATEGORY, value); }

private:
    UserInventory& Inventory() const { return dataContainer_.GetData<UserInventory>(); }
    UserData& Data() const { return dataContainer_.GetData<UserData>(); }

    SaveSystem::DataContainer& dataContainer_;
};

} // namespace QuorvelCommon::UserProfile
