/*
 * Wraps the stack's ShowWindow as a command and declares its factory.
 */
#pragma once

#include "Cobbler/UI/Windows/WindowsController/BaseWindowCommand.h"
#include "Engine/Di/PlaceholderFactory.h"

namespace UI::Windows
{

class ShowWindowCommand : public BaseWindowCommand
{
public:
    using BaseWindowCommand::BaseWindowCommand;

    // T is chosen at the call, so one command class is enough.
    template <class T> void Execute() { WindowsController.ShowWindow<T>(); }
};

class ShowWindowCommandFactory : public Engine::Di::PlaceholderFactory<ShowWindowCommand>
{
};

} // namespace UI::Windows
