#pragma once

#include "Cobbler/UI/Windows/WindowsController/WindowsController.h"
#include "Engine/Di/Ctor.h"

namespace UI::Windows
{

// A one-use request to the window stack; made by a provider for each use.
class BaseWindowCommand
{
public:
    using Dependencies = Engine::Di::Ctor<UI::Windows::WindowsController&>;
    explicit BaseWindowCommand(UI::Windows::WindowsController& windowsController)
        : WindowsController(windowsController)
    {
    }

    UI::Windows::WindowsController& WindowsController;
};

} // namespace UI::Windows
