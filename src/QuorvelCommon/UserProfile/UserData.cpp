/*
 * Sets the player record's defaults and lists its saved members.
 */
#include "QuorvelCommon/UserProfile/UserData.h"

namespace QuorvelCommon::UserProfile
{

void UserData::InitDefaultData()
{
    name_ = "Player";
    equippedItemIds_.Clear();
    level_ = 0;
}

void UserData::SerializeMembers(SaveSystem::RecordArchive& archive)
{
    // The strings name the members in the saved record, independently of the field names.
    archive.Member("Name", name_);
    archive.Member("EquippedItemIds", equippedItemIds_);
    archive.Member("Level", level_);
}

} // namespace QuorvelCommon::UserProfile
