/*
 * Registers the chain behind the prompt: RateUsService asks IRateUs, here AndroidRateUs, which
 * shows the popup through its controller. The last step registers the saved rating that
 * RateUsModel looks up.
 */
#include "QuorvelCommon/RateUs/Installer/RateUsInstaller.h"

#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/RateUs/AndroidRateUs.h"
#include "QuorvelCommon/RateUs/RateUsData.h"
#include "QuorvelCommon/RateUs/RateUsModel.h"
#include "QuorvelCommon/RateUs/RateUsService.h"
#include "QuorvelCommon/RateUs/UI/RateUsPopupController.h"
#include "QuorvelCommon/RateUs/UI/RateUsPopupModel.h"
#include "QuorvelCommon/RateUs/UI/RateUsPopupView.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"

namespace QuorvelCommon::RateUs::Installer
{

void RateUsInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<RateUsModel>().AsSingle();
    container.Bind<RateUsService>().AsSingle();
    container.Bind<UI::RateUsPopupView>().FromComponentInHierarchy().AsSingle();
    container.Bind<UI::RateUsPopupModel>().AsSingle();
    // Bound as itself too, because AndroidRateUs takes the concrete controller.
    container.BindInterfacesAndSelfTo<UI::RateUsPopupController>().AsSingle();
    container.Bind<IRateUs>().To<AndroidRateUs>().AsSingle();
    // Needs the DataContainer bound already. Registering RateUsData a second time in the same
    // DataContainer throws std::logic_error.
    container.Resolve<SaveSystem::DataContainer>()->RegisterSaveable(std::make_unique<RateUsData>());
}

} // namespace QuorvelCommon::RateUs::Installer
