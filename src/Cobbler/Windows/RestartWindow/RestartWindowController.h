/*
 * Ties the restart window's view to the level, the ads and the window commands. The container
 * builds the controller from the Dependencies list; the initialise and dispose hooks then connect
 * and disconnect the view's events, whose handlers do the work. The cancellation source links the
 * object's lifetime to the one handler that waits.
 */
#pragma once

#include "Cobbler/Ads/AdsAvailableService.h"
#include "Cobbler/Ads/AdsService.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/UI/Providers/HideWindowCommandProvider.h"
#include "Cobbler/UI/Providers/ShowModalWindowCommandProvider.h"
#include "Cobbler/UI/Providers/ShowWindowCommandProvider.h"
#include "Cobbler/UI/Screens/Base/BaseWindowController.h"
#include "Cobbler/Windows/RestartWindow/RestartWindowModel.h"
#include "Cobbler/Windows/RestartWindow/RestartWindowView.h"
#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Di/Ctor.h"

#include <memory>

namespace Windows::RestartWindow
{

// After a lost level: restart, or continue after a rewarded ad (the no-ads notice when none is
// available).
class RestartWindowController : public UI::Windows::BaseWindowController<RestartWindowView>
{
public:
    using Dependencies =
        Engine::Di::Ctor<RestartWindowModel&, Ads::AdsService&, std::shared_ptr<Game::Level::LevelController>,
                         UI::Providers::HideWindowCommandProvider&,
                         UI::Providers::ShowModalWindowCommandProvider&, Ads::AdsAvailableService&,
                         UI::Providers::ShowWindowCommandProvider&>;
    // The parameters follow the order of the types in Dependencies, so a change to one needs the
    // same change in the other. The model is empty and is not stored.
    RestartWindowController(RestartWindowModel& model, Ads::AdsService& adsService,
                            std::shared_ptr<Game::Level::LevelController> levelController,
                            UI::Providers::HideWindowCommandProvider& hideWindowCommandProvider,
                            UI::Providers::ShowModalWindowCommandProvider& showModalWindowCommandProvider,
                            Ads::AdsAvailableService& adsAvailableService,
                            UI::Providers::ShowWindowCommandProvider& showWindowCommandProvider);
    // Cancels alive_, which stops a Continue in progress from using the destroyed object.
    ~RestartWindowController() override;

protected:
    // Subscribes both handlers to the view; DoDispose takes the same two off again.
    void DoInitialize() override;
    void DoDispose() override;

private:
    // Shows the game screen first, then restarts the level, with no ad involved.
    void OnRestartButtonListener();
    // Only starts Continue; the outcome comes later, after the ad.
    void OnContinueButtonListener();
    // Takes the controller as a plain pointer that keeps nothing alive, which is why the token
    // comes with it and is tested after the wait.
    static Engine::Async::Task<void> Continue(RestartWindowController* self,
                                              Engine::Async::CancellationToken alive);
    // Hides this window before showing the game screen, so this window does not stay on the stack
    // under it.
    void ToGameScreen();

    // The references are not owned, so the services and providers must outlive this controller.
    Ads::AdsService& adsService_;
    // Shared ownership keeps the level controller alive for as long as this window's controller
    // exists.
    std::shared_ptr<Game::Level::LevelController> levelController_;
    UI::Providers::HideWindowCommandProvider& hideWindowCommandProvider_;
    UI::Providers::ShowModalWindowCommandProvider& showModalWindowCommandProvider_;
    Ads::AdsAvailableService& adsAvailableService_;
    UI::Providers::ShowWindowCommandProvider& showWindowCommandProvider_;
    Engine::Async::CancellationSource alive_;
};

} // namespace Windows::RestartWindow
