/*
 * Connects the update view's event to the action that opens the store page. The base class creates
 * the view before it calls DoInitialize, so WindowView() can be used there. DoDispose dereferences
 * the same view to unsubscribe, so it has to run while the view still exists.
 */
#pragma once

#include "Cobbler/AppVersionComparer/AppVersionComparerSettings.h"
#include "Cobbler/UI/Screens/Base/BaseWindowController.h"
#include "Cobbler/UI/Windows/AppUpdateWindow/AppUpdateWindowView.h"
#include "Engine/Di/Ctor.h"

namespace UI::Windows
{

// Sends the player to the store page; the window stays.
class AppUpdateWindowController : public BaseWindowController<AppUpdateWindowView>
{
public:
    using Dependencies = Engine::Di::Ctor<AppVersionComparer::AppVersionComparerSettings&>;
    explicit AppUpdateWindowController(
        AppVersionComparer::AppVersionComparerSettings& versionComparerSettings)
        : versionComparerSettings_(versionComparerSettings)
    {
    }

protected:
    void DoInitialize() override
    {
        WindowView().UpdateApplication.Add(this, &AppUpdateWindowController::OnUpdateApplication);
    }
    void DoDispose() override
    {
        WindowView().UpdateApplication.Remove(this, &AppUpdateWindowController::OnUpdateApplication);
    }

private:
    void OnUpdateApplication();

    // Not owned; asked for the store address on each press rather than once at construction.
    AppVersionComparer::AppVersionComparerSettings& versionComparerSettings_;
};

} // namespace UI::Windows
