/*
 * Lets its users obtain modal-hide commands without knowing the factory, to which Create simply
 * forwards.
 */
#pragma once

#include "Cobbler/UI/Windows/WindowsController/HideModalWindowCommand.h"
#include "Engine/Di/Ctor.h"

#include <memory>

namespace UI::Providers
{

// Hands out a fresh command for each use.
class HideModalWindowCommandProvider
{
public:
    using Dependencies = Engine::Di::Ctor<Windows::HideModalWindowCommandFactory&>;
    explicit HideModalWindowCommandProvider(Windows::HideModalWindowCommandFactory& factory)
        : factory_(factory)
    {
    }

    std::shared_ptr<Windows::HideModalWindowCommand> Create() { return factory_.Create(); }

private:
    // A reference, not owned: the factory must outlive this provider.
    Windows::HideModalWindowCommandFactory& factory_;
};

} // namespace UI::Providers
