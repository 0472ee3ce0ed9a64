#pragma once

#include "QuorvelCommon/Common/Types/SerializableDictionary.h"
#include "QuorvelCommon/SaveSystem/SaveableBase.h"

#include <string>

namespace QuorvelCommon::UserProfile
{

// Owned items and currency amounts in one keyed store: a currency is an entry whose amount goes up and
// down, an owned item an entry of at least one.
class UserInventory : public SaveSystem::SaveableBase
{
public:
    static constexpr SaveSystem::RecordTypeName TypeName{"QuorvelCommon.UserProfile.UserInventory",
                                                         "QuorvelCommon"};
    using Items = Common::Types::SerializableDictionary<std::string, double>;

    const SaveSystem::RecordTypeName& RecordType() const override { return TypeName; }
    void InitDefaultData() override;

    // The stored amount, or 0 when the key is absent (the key is not created).
    double GetItemCount(const std::string& itemId) const;
    // True when the key is present, whatever its amount.
    bool HasItem(const std::string& itemId) const;
    // Creates the key with 0 if absent, then adds count; no bound is checked.
    void AddItem(const std::string& itemId, double count);
    // Creates the key with 0 if absent; stores the sum and returns true unless it would fall below 0
    // or is not a number (a NaN amount is refused, so it can never reach the wallet or the file).
    bool TryUpdateItem(const std::string& itemId, double amount);
    // Stores 0 under the key, creating it if absent.
    void ResetItem(const std::string& itemId);

    const Items& InventoryItems() const { return inventoryItems_; }

protected:
    void SerializeMembers(SaveSystem::RecordArchive& archive) override;

private:
    double& Entry(const std::string& itemId);

    Items inventoryItems_;
};

} // namespace QuorvelCommon::UserProfile
