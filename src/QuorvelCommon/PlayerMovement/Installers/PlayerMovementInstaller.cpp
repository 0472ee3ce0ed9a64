/*
 * Registers the movement settings and the model factory, one shared instance of each. No model is
 * bound here: each Build call on the factory gives its caller a model of its own.
 */
#include "QuorvelCommon/PlayerMovement/Installers/PlayerMovementInstaller.h"

#include "Engine/Di/DiContainer.h"
#include "Engine/Di/SettingsAssetReader.h"
#include "QuorvelCommon/PlayerMovement/MovementModelsFactory.h"
#include "QuorvelCommon/PlayerMovement/MovementSettings.h"

namespace QuorvelCommon::PlayerMovement::Installers
{

void PlayerMovementInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<MovementSettings>().FromSettingsAsset(MovementSettings::AssetName).AsSingle();
    container.Bind<MovementModelsFactory>().AsSingle();
}

} // namespace QuorvelCommon::PlayerMovement::Installers
