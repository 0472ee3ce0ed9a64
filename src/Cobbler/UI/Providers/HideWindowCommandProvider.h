/*
 * Lets its users obtain window-hide commands without knowing the factory, to which Create
 * forwards.
 */
#pragma once

#include "Cobbler/UI/Windows/WindowsController/HideWindowCommand.h"
#include "Engine/Di/Ctor.h"

#include <memory>

namespace UI::Providers
{

// Hands out a fresh command for each use.
class HideWindowCommandProvider
{
public:
    using Dependencies = Engine::Di::Ctor<Windows::HideWindowCommandFactory&>;
    explicit HideWindowCommandProvider(Windows::HideWindowCommandFactory& factory) : factory_(factory) {}

    std::shared_ptr<Windows::HideWindowCommand> Create() { return factory_.Create(); }

private:
    // Not owned, so the factory must outlive this provider.
    Windows::HideWindowCommandFactory& factory_;
};

} // namespace UI::Providers
