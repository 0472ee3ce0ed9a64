#pragma once

#include "Cobbler/UI/Windows/Factories/WindowControllersFactory.h"
#include "Cobbler/UI/Windows/WindowsController/IWindowController.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/IDisposable.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace UI::Windows
{

// The stack of open windows (the top is in front) and the one controller of each window type,
// made on its first request and kept for the life of the Ui scene. Callers go through the
// window commands. When the Ui scene's container goes, the controllers are disposed, so none
// stays subscribed to the Game scene.
class WindowsController : public Engine::Di::IDisposable
{
public:
    using Dependencies = Engine::Di::Ctor<WindowControllersFactory&>;
    explicit WindowsController(WindowControllersFactory& windowControllersFactory)
        : windowControllersFactory_(windowControllersFactory)
    {
    }

    // Hides the top window (it stays on the stack), then shows T.
    template <class T> void ShowWindow()
    {
        if (!openedWindows_.empty())
            openedWindows_.back()->HideWindow();
        Show<T>();
    }
    // Shows T over the top window, which stays visible.
    template <class T> void ShowModalWindow() { Show<T>(); }
    // Pops and hides the top window, then shows the one beneath again.
    void HideWindow();
    // Pops and hides the top window only.
    void HideModalWindow();
    void Dispose() override;

    // The stack, bottom first.
    const std::vector<IWindowController*>& OpenedWindows() const { return openedWindows_; }
    IWindowController* Top() const { return openedWindows_.empty() ? nullptr : openedWindows_.back(); }

private:
    template <class T> void Show()
    {
        auto& slot = windows_[std::type_index(typeid(T))];
        if (!slot)
            slot = windowControllersFactory_.Create<T>();
        slot->ShowWindow();
        openedWindows_.push_back(slot.get());
    }

    WindowControllersFactory& windowControllersFactory_;
    std::vector<IWindowController*> openedWindows_;
    std::unordered_map<std::type_index, std::shared_ptr<IWindowController>> windows_;
};

} // namespace UI::Windows
