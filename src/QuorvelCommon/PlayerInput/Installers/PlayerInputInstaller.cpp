/*
 * Registers the input settings and the touch input with the container, one shared instance of
 * each.
 */
#include "QuorvelCommon/PlayerInput/Installers/PlayerInputInstaller.h"

#include "Engine/Di/DiContainer.h"
#include "Engine/Di/SettingsAssetReader.h"
#include "QuorvelCommon/PlayerInput/PlayerInputSettings.h"
#include "QuorvelCommon/PlayerInput/TouchPushPlayerInput.h"

namespace QuorvelCommon::PlayerInput::Installers
{

void PlayerInputInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<PlayerInputSettings>().FromSettingsAsset(PlayerInputSettings::AssetName).AsSingle();
    // Binding by interfaces means consumers ask for IPlayerInput and do not depend on the touch
    // class.
    container.BindInterfacesTo<TouchPushPlayerInput>().AsSingle();
}

} // namespace QuorvelCommon::PlayerInput::Installers
