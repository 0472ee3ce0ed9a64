#pragma once

#include "Cobbler/Ads/AdsService.h"
#include "Cobbler/UI/Providers/ShowWindowCommandProvider.h"
#include "Cobbler/UI/Screens/Base/BaseWindowController.h"
#include "Cobbler/Windows/VictoryWindow/VictoryWindowModel.h"
#include "Cobbler/Windows/VictoryWindow/VictoryWindowView.h"
#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/Task.h"
#include "Engine/Di/Ctor.h"

namespace Windows::VictoryWindow
{

// Pays the level's reward: a tap outside the claim button pays it plainly, a claim pays it
// multiplied after a rewarded ad. Either way the game screen is shown over this window, which
// stays on the stack beneath it.
class VictoryWindowController : public UI::Windows::BaseWindowController<VictoryWindowView>
{
public:
    using Dependencies =
        Engine::Di::Ctor<VictoryWindowModel&, Ads::AdsService&, UI::Providers::ShowWindowCommandProvider&>;
    VictoryWindowController(VictoryWindowModel& model, Ads::AdsService& adsService,
                            UI::Providers::ShowWindowCommandProvider& showWindowCommandProvider);
    ~VictoryWindowController() override;

    void ShowWindow() override;

protected:
    void DoInitialize() override;
    void DoDispose() override;

private:
    void OnClaimButtonClick();
    void OnWindowClick();
    static Engine::Async::Task<void> Claim(VictoryWindowController* self,
                                           Engine::Async::CancellationToken alive);
    void ToGameScreen();

    VictoryWindowModel& model_;
    Ads::AdsService& adsService_;
    UI::Providers::ShowWindowCommandProvider& showWindowCommandProvider_;
    bool claiming_ = false;
    // Cancelled when the controller goes, so a claim awaiting its ad never resumes into it.
    Engine::Async::CancellationSource alive_;
};

} // namespace Windows::VictoryWindow
