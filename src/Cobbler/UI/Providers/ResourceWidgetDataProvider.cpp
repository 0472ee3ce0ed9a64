/*
 * Supplies a currency's icon and count, then raises the new count as the wallet changes.
 * GetWidgetData stores the currency that OnWalletUpdated reads, so call it first; until then the
 * lookup uses an empty name.
 */
#include "Cobbler/UI/Providers/ResourceWidgetDataProvider.h"

#include "Cobbler/Core/Atlases/SpriteAtlasesContainer.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"

#include <algorithm>
#include <cctype>

namespace UI::Providers
{

ResourceWidgetDataProvider::ResourceWidgetDataProvider(
    Core::Atlases::SpriteAtlasesContainer& atlases,
    std::shared_ptr<QuorvelCommon::UserProfile::BaseUserProfileModel> profile)
    : atlases_(atlases), profile_(std::move(profile))
{
    // Goes through the member, because the profile parameter has already been moved from.
    profile_->OnWalletUpdated.Add(this, &ResourceWidgetDataProvider::OnWalletUpdated);
}

// The profile lives in the application container and outlives the scenes' consumers.
ResourceWidgetDataProvider::~ResourceWidgetDataProvider()
{
    profile_->OnWalletUpdated.Remove(this, &ResourceWidgetDataProvider::OnWalletUpdated);
}

Widget::ResourceWidgetData ResourceWidgetDataProvider::GetWidgetData(const std::string& resource)
{
    currentResource_ = resource;
    std::string iconName = resource + "_icon";
    // Lower-cases the whole name, so "Gold" gives "gold_icon". The unsigned char parameter
    // matters: std::tolower is undefined for negative char values.
    std::transform(iconName.begin(), iconName.end(), iconName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The count is looked up by the name as given, not lower-cased.
    return {atlases_.GetSprite(iconName), profile_->GetCurrencyCount(currentResource_)};
}

void ResourceWidgetDataProvider::OnWalletUpdated()
{
    UpdateResource.Raise(profile_->GetCurrencyCount(currentResource_));
}

} // namespace UI::Providers
