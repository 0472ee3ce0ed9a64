/*
 * Answers the update button by opening the store address from the version settings, without hiding
 * the window.
 */
#include "Cobbler/UI/Windows/AppUpdateWindow/AppUpdateWindowController.h"

#include "Cobbler/AppVersionComparer/AppVersionComparerSettings.h"
#include "Engine/Core/Application.h"

namespace UI::Windows
{

void AppUpdateWindowController::OnUpdateApplication()
{
    Engine::Application::OpenURL(versionComparerSettings_.GetStoreUrl());
}

} // namespace UI::Windows
