#pragma once

#include "Cobbler/AppVersionComparer/AppVersionComparerService.h"
#include "Cobbler/UI/Providers/ShowModalWindowCommandProvider.h"
#include "Cobbler/UI/Windows/WindowsController/ShowWindowCommand.h"
#include "Engine/Core/Component.h"
#include "Engine/Di/CallConstruct.h"

namespace Core::Scenes
{

// The Ui scene's start: the main screen, then the update prompt when the installed version is
// older than the remote minimum.
class UiSceneController : public Engine::Di::Injected<UiSceneController, Engine::Component>
{
public:
    void Construct(UI::Windows::ShowWindowCommandFactory& showWindowCommandFactory,
                   AppVersionComparer::AppVersionComparerService& appVersionComparerService,
                   UI::Providers::ShowModalWindowCommandProvider& showModalWindowCommandProvider);
    void Start() override;

private:
    UI::Windows::ShowWindowCommandFactory* showWindowCommandFactory_ = nullptr;
    AppVersionComparer::AppVersionComparerService* appVersionComparerService_ = nullptr;
    UI::Providers::ShowModalWindowCommandProvider* showModalWindowCommandProvider_ = nullptr;
};

} // namespace Core::Scenes
