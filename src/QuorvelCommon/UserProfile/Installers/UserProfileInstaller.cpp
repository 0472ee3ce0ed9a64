/*
 * Binds the profile model as a single instance and gives the shared data container the two records
 * the model works on.
 */
#include "QuorvelCommon/UserProfile/Installers/UserProfileInstaller.h"

#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"
#include "QuorvelCommon/UserProfile/UserData.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"

namespace QuorvelCommon::UserProfile::Installers
{

void UserProfileInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<BaseUserProfileModel>().AsSingle();
    // The model fetches these records from the container on each call, so both must be registered
    // before its first use.
    container.Resolve<SaveSystem::DataContainer>()
        ->RegisterSaveable(std::make_unique<UserInventory>())
        .RegisterSaveable(std::make_unique<UserData>());
}

} // namespace QuorvelCommon::UserProfile::Installers
