/*
 * Wraps the stack's ShowModalWindow as a command and declares its factory.
 */
#pragma once

#include "Cobbler/UI/Windows/WindowsController/BaseWindowCommand.h"
#include "Engine/Di/PlaceholderFactory.h"

namespace UI::Windows
{

class ShowModalWindowCommand : public BaseWindowCommand
{
public:
    using BaseWindowCommand::BaseWindowCommand;

    // T is chosen at the call, so the command itself needs no template parameter.
    template <class T> void Execute() { WindowsController.ShowModalWindow<T>(); }
};

class ShowModalWindowCommandFactory : public Engine::Di::PlaceholderFactory<ShowModalWindowCommand>
{
};

} // namespace UI::Windows
