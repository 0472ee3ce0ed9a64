#pragma once

#include "Cobbler/UI/Windows/Factories/WindowViewsFactory.h"
#include "Cobbler/UI/Windows/WindowsController/IWindowController.h"
#include "Engine/Di/CallConstruct.h"
#include "Engine/Di/IDisposable.h"
#include "Engine/Di/IInitializable.h"

namespace UI::Windows
{

// A window's logic over its view T. Built by WindowControllersFactory: the constructor, then
// InjectViewFactory (the view), then Initialize (DoInitialize, where subscriptions go).
template <class T>
class BaseWindowController : public IWindowController,
                             public Engine::Di::IInitializable,
                             public Engine::Di::IDisposable
{
public:
    T& WindowView() const { return *windowView_; }

    // The container's injection: the view first, then Initialize.
    void Inject(Engine::Di::DiContainer& container)
    {
        Engine::Di::CallConstruct(container, this, &BaseWindowController::InjectViewFactory);
        Initialize();
    }
    void InjectViewFactory(WindowViewsFactory& factory) { windowView_ = &factory.CreateView<T>(); }

    void Initialize() override { DoInitialize(); }
    void Dispose() override { DoDispose(); }
    void ShowWindow() override { windowView_->Show(); }
    void HideWindow() override { windowView_->Hide(); }

protected:
    virtual void DoInitialize() {}
    virtual void DoDispose() {}

private:
    T* windowView_ = nullptr;
};

} // namespace UI::Windows
