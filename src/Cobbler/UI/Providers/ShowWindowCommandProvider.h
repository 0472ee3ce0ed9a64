/*
 * Lets its users obtain window-show commands without knowing the factory, to which Create
 * forwards.
 */
#pragma once

#include "Cobbler/UI/Windows/WindowsController/ShowWindowCommand.h"
#include "Engine/Di/Ctor.h"

#include <memory>

namespace UI::Providers
{

// Hands out a fresh command for each use.
class ShowWindowCommandProvider
{
public:
    using Dependencies = Engine::Di::Ctor<Windows::ShowWindowCommandFactory&>;
    explicit ShowWindowCommandProvider(Windows::ShowWindowCommandFactory& factory) : factory_(factory) {}

    std::shared_ptr<Windows::ShowWindowCommand> Create() { return factory_.Create(); }

private:
    // Not owned, so the factory must outlive this provider.
    Windows::ShowWindowCommandFactory& factory_;
};

} // namespace UI::Providers
