#pragma once

#include "Engine/Di/Ctor.h"
#include "Engine/Di/DiContainer.h"

#include <memory>

namespace UI::Windows
{

// Builds window controllers through the container: the constructor gets T's dependencies, then
// the injection methods run base first (the view, then Initialize).
class WindowControllersFactory
{
public:
    using Dependencies = Engine::Di::Ctor<Engine::Di::DiContainer&>;
    explicit WindowControllersFactory(Engine::Di::DiContainer& container) : container_(container) {}

    template <class T> std::shared_ptr<T> Create() { return container_.Instantiate<T>(); }

private:
    Engine::Di::DiContainer& container_;
};

} // namespace UI::Windows
