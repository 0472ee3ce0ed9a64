#pragma once

#include "Cobbler/Core/Atlases/SpriteAtlasesContainer.h"
#include "Cobbler/UI/Widget/ResourceWidgetData.h"
#include "Engine/Core/Event.h"
#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"

#include <memory>
#include <string>

namespace UI::Providers
{

// A currency's icon and amount, and the amount again on every wallet change. One per consumer:
// each keeps its own current currency.
class ResourceWidgetDataProvider
{
public:
    using Dependencies = Engine::Di::Ctor<Core::Atlases::SpriteAtlasesContainer&,
                                          std::shared_ptr<QuorvelCommon::UserProfile::BaseUserProfileModel>>;
    ResourceWidgetDataProvider(Core::Atlases::SpriteAtlasesContainer& atlases,
                               std::shared_ptr<QuorvelCommon::UserProfile::BaseUserProfileModel> profile);
    ~ResourceWidgetDataProvider();
    ResourceWidgetDataProvider(const ResourceWidgetDataProvider&) = delete;
    ResourceWidgetDataProvider& operator=(const ResourceWidgetDataProvider&) = delete;

    Engine::Event<double> UpdateResource;

    // Remembers the currency; the icon is the sprite "<currency>_icon", lower-cased.
    Widget::ResourceWidgetData GetWidgetData(const std::string& resource);

private:
    void OnWalletUpdated();

    Core::Atlases::SpriteAtlasesContainer& atlases_;
    std::shared_ptr<QuorvelCommon::UserProfile::BaseUserProfileModel> profile_;
    std::string currentResource_;
};

} // namespace UI::Providers
