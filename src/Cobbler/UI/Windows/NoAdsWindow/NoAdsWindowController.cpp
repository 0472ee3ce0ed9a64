/*
 * Closes the notice through a fresh modal-hide command, which pops the top window.
 */
#include "Cobbler/UI/Windows/NoAdsWindow/NoAdsWindowController.h"

#include "Cobbler/UI/Providers/HideModalWindowCommandProvider.h"

namespace UI::Windows
{

void NoAdsWindowController::WindowViewOnClose()
{
    hideModalWindowCommandProvider_.Create()->Execute();
}

} // namespace UI::Windows
