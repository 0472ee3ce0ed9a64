/*
 * Lets its users obtain modal-show commands without knowing the factory, to which Create simply
 * forwards.
 */
#pragma once

#include "Cobbler/UI/Windows/WindowsController/ShowModalWindowCommand.h"
#include "Engine/Di/Ctor.h"

#include <memory>

namespace UI::Providers
{

// Hands out a fresh command for each use.
class ShowModalWindowCommandProvider
{
public:
    using Dependencies = Engine::Di::Ctor<Windows::ShowModalWindowCommandFactory&>;
    explicit ShowModalWindowCommandProvider(Windows::ShowModalWindowCommandFactory& factory)
        : factory_(factory)
    {
    }

    std::shared_ptr<Windows::ShowModalWindowCommand> Create() { return factory_.Create(); }

private:
    // A reference, not owned: the factory must outlive this provider.
    Windows::ShowModalWindowCommandFactory& factory_;
};

} // namespace UI::Providers
