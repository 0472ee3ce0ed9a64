/*
 * Binds six settings types, each loaded from the asset that its own AssetName gives, so the name
 * lives with the type and not here. Each is single: whoever asks for one gets the same object.
 */
#include "Cobbler/Installers/SettingsInstaller.h"

#include "Cobbler/AppVersionComparer/AppVersionComparerSettings.h"
#include "Cobbler/Core/SupportMessenger/SupportSettings.h"
#include "Cobbler/Game/Settings/GameStatesDataConfiguration.h"
#include "Cobbler/Game/Settings/LevelReward.h"
#include "Cobbler/Game/Settings/NeedleSkinConfiguration.h"
#include "Cobbler/Game/Settings/ShoeSkinConfiguration.h"
#include "Engine/Di/BindBuilders.h"
#include "Engine/Di/SettingsAssetReader.h"

namespace Installers
{

void SettingsInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    using namespace Game::Settings;
    container.Bind<LevelReward>().FromSettingsAsset(LevelReward::AssetName).AsSingle();
    container.Bind<AppVersionComparer::AppVersionComparerSettings>()
        .FromSettingsAsset(AppVersionComparer::AppVersionComparerSettings::AssetName)
        .AsSingle();
    container.Bind<Core::Messaging::SupportSettings>()
        .FromSettingsAsset(Core::Messaging::SupportSettings::AssetName)
        .AsSingle();
    // ShoeFactory keeps a reference to this one instance and reads CurrentShoe from it at each
    // spawn, so a change made through another holder reaches the next shoe. A second instance
    // would break that link.
    container.Bind<ShoeSkinConfiguration>().FromSettingsAsset(ShoeSkinConfiguration::AssetName).AsSingle();
    container.Bind<NeedleSkinConfiguration>()
        .FromSettingsAsset(NeedleSkinConfiguration::AssetName)
        .AsSingle();
    container.Bind<GameStatesDataConfiguration>()
        .FromSettingsAsset(GameStatesDataConfiguration::AssetName)
        .AsSingle();
}

} // namespace Installers
