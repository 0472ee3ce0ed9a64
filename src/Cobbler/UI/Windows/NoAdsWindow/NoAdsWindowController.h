/*
 * Closes the notice when its view raises Close. The base class creates the view and then calls
 * DoInitialize, which subscribes; DoDispose removes the same handler. A click so travels from the
 * view to the controller, then through a command to the window stack.
 */
#pragma once

#include "Cobbler/UI/Providers/HideModalWindowCommandProvider.h"
#include "Cobbler/UI/Screens/Base/BaseWindowController.h"
#include "Cobbler/UI/Windows/NoAdsWindow/NoAdsWindowView.h"
#include "Engine/Di/Ctor.h"

namespace UI::Windows
{

// A modal notice; any tap closes it and leaves the window beneath as it was.
class NoAdsWindowController : public BaseWindowController<NoAdsWindowView>
{
public:
    using Dependencies = Engine::Di::Ctor<Providers::HideModalWindowCommandProvider&>;
    explicit NoAdsWindowController(Providers::HideModalWindowCommandProvider& hideModalWindowCommandProvider)
        : hideModalWindowCommandProvider_(hideModalWindowCommandProvider)
    {
    }

protected:
    void DoInitialize() override { WindowView().Close.Add(this, &NoAdsWindowController::WindowViewOnClose); }
    void DoDispose() override { WindowView().Close.Remove(this, &NoAdsWindowController::WindowViewOnClose); }

private:
    void WindowViewOnClose();

    // Not owned; it must outlive this controller, which asks it for a command at each close.
    Providers::HideModalWindowCommandProvider& hideModalWindowCommandProvider_;
};

} // namespace UI::Windows
