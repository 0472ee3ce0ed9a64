/*
 * Wraps the stack's HideModalWindow as a command and declares its factory.
 */
#pragma once

#include "Cobbler/UI/Windows/WindowsController/BaseWindowCommand.h"
#include "Engine/Di/PlaceholderFactory.h"

namespace UI::Windows
{

class HideModalWindowCommand : public BaseWindowCommand
{
public:
    using BaseWindowCommand::BaseWindowCommand;

    // Pops the top window without calling ShowWindow on the one beneath.
    void Execute() { WindowsController.HideModalWindow(); }
};

class HideModalWindowCommandFactory : public Engine::Di::PlaceholderFactory<HideModalWindowCommand>
{
};

} // namespace UI::Windows
