/*
 * Declares the saved record of the player's name, level and equipped items. The save system
 * identifies it by TypeName, fills it through InitDefaultData or SerializeMembers, and the profile
 * model reads and changes it in place. The setters only store the value: they raise no event and
 * check no range.
 */
#pragma once

#include "QuorvelCommon/Common/Types/SerializableDictionary.h"
#include "QuorvelCommon/SaveSystem/SaveableBase.h"

#include <cstdint>
#include <string>
#include <utility>

namespace QuorvelCommon::UserProfile
{

// The player's name and level and the item equipped in each slot.
class UserData : public SaveSystem::SaveableBase
{
public:
    static constexpr SaveSystem::RecordTypeName TypeName{"QuorvelCommon.UserProfile.UserData",
                                                         "QuorvelCommon"};
    using EquippedItems = Common::Types::SerializableDictionary<std::string, std::string>;

    const SaveSystem::RecordTypeName& RecordType() const override { return TypeName; }
    void InitDefaultData() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Slot name to the key of the equipped item.
    EquippedItems& EquippedItemIds() { return equippedItemIds_; }
    const EquippedItems& EquippedItemIds() const { return equippedItemIds_; }

    std::int32_t Level() const { return level_; }
    void SetLevel(std::int32_t level) { level_ = level; }

protected:
    void SerializeMembers(SaveSystem::RecordArchive& archive) override;

private:
    // These initial values match InitDefaultData, so a newly built record equals a reset one;
    // change both together.
    std::string name_ = "Player";
    EquippedItems equippedItemIds_;
    std::int32_t level_ = 0;
};

} // namespace QuorvelCommon::UserProfile
