/*
 * Registers the example scene's objects and supplies the IRateConditionalProvider that RateUsModel
 * takes in its constructor.
 */
#include "QuorvelCommon/RateUs/Example/ExampleRateUsInstaller.h"

#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/RateUs/Example/ExampleRateConditionalProvider.h"
#include "QuorvelCommon/RateUs/Example/ExampleRateUsController.h"
#include "QuorvelCommon/RateUs/Example/ExampleRateUsModel.h"
#include "QuorvelCommon/RateUs/Example/ExampleRateUsView.h"

namespace QuorvelCommon::RateUs::Example
{

void ExampleRateUsInstaller::InstallBindings(Engine::Di::DiContainer& container)
{
    container.Bind<ExampleRateUsModel>().AsSingle();
    container.Bind<ExampleRateUsView>().FromComponentInHierarchy().AsSingle();
    // No other binding here asks for the controller, so NonLazy has it created anyway; its
    // interfaces are bound as well, so that Initialize and Dispose can be reached through them.
    container.BindInterfacesAndSelfTo<ExampleRateUsController>().AsSingle().NonLazy();
    container.Bind<IRateConditionalProvider>().To<ExampleRateConditionalProvider>().AsSingle();
}

} // namespace QuorvelCommon::RateUs::Example
