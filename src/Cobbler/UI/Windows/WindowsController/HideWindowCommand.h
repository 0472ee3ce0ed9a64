/*
 * Wraps the stack's HideWindow as a command and declares its factory.
 */
#pragma once

#include "Cobbler/UI/Windows/WindowsController/BaseWindowCommand.h"
#include "Engine/Di/PlaceholderFactory.h"

namespace UI::Windows
{

class HideWindowCommand : public BaseWindowCommand
{
public:
    using BaseWindowCommand::BaseWindowCommand;

    // Pops the top window and shows the one beneath, if any.
    void Execute() { WindowsController.HideWindow(); }
};

class HideWindowCommandFactory : public Engine::Di::PlaceholderFactory<HideWindowCommand>
{
};

} // namespace UI::Windows
