/*
 * Opens the first windows of the Ui scene through commands: the main screen without condition, the
 * update prompt as a modal window only when the version service asks for it.
 */
#include "Cobbler/Core/Scenes/UiSceneController.h"

#include "Cobbler/AppVersionComparer/AppVersionComparerService.h"
#include "Cobbler/UI/MainScreen/MainScreenWindowController.h"
#include "Cobbler/UI/Providers/ShowModalWindowCommandProvider.h"
#include "Cobbler/UI/Windows/AppUpdateWindow/AppUpdateWindowController.h"
#include "Cobbler/UI/Windows/WindowsController/ShowWindowCommand.h"

namespace Core::Scenes
{

// Takes the place of constructor arguments; it must run before Start, which uses these pointers,
// null until then.
void UiSceneController::Construct(
    UI::Windows::ShowWindowCommandFactory& showWindowCommandFactory,
    AppVersionComparer::AppVersionComparerService& appVersionComparerService,
    UI::Providers::ShowModalWindowCommandProvider& showModalWindowCommandProvider)
{
    showWindowCommandFactory_ = &showWindowCommandFactory;
    appVersionComparerService_ = &appVersionComparerService;
    showModalWindowCommandProvider_ = &showModalWindowCommandProvider;
}

void UiSceneController::Start()
{
    showWindowCommandFactory_->Create()->Execute<UI::MainScreen::MainScreenWindowController>();
    // Asked after the main screen's command, so the prompt is requested second.
    if (appVersionComparerService_->IsUpdateApp())
        showModalWindowCommandProvider_->Create()->Execute<UI::Windows::AppUpdateWindowController>();
}

} // namespace Core::Scenes
