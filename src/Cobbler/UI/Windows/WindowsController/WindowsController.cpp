/*
 * Closes windows from the top of the stack, which is the back of openedWindows_, and disposes the
 * controllers at the end.
 */
#include "Cobbler/UI/Windows/WindowsController/WindowsController.h"

namespace UI::Windows
{

void WindowsController::HideWindow()
{
    if (openedWindows_.empty())
        return;
    IWindowController* top = openedWindows_.back();
    openedWindows_.pop_back();
    top->HideWindow();
    if (!openedWindows_.empty())
        openedWindows_.back()->ShowWindow();
}

void WindowsController::HideModalWindow()
{
    if (openedWindows_.empty())
        return;
    IWindowController* top = openedWindows_.back();
    openedWindows_.pop_back();
    // The window beneath gets no ShowWindow, unlike in HideWindow.
    top->HideWindow();
}

void WindowsController::Dispose()
{
    openedWindows_.clear();
    // Controllers that don't implement IDisposable are skipped; the entries stay in windows_.
    for (auto& [type, window] : windows_)
        if (auto* disposable = dynamic_cast<Engine::Di::IDisposable*>(window.get()))
            disposable->Dispose();
}

} // namespace UI::Windows
