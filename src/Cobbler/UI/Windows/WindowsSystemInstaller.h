#pragma once

#include "Cobbler/UI/Windows/Factories/WindowsViewContainer.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/MonoInstaller.h"

#include <memory>

namespace Engine
{
class RectTransform;
}

namespace UI::Windows
{

// The window stack, its commands and factories. The Ui scene's builder sets the two fields.
class WindowsSystemInstaller : public Engine::Di::MonoInstaller
{
public:
    std::shared_ptr<WindowsViewContainer> windowsViewContainer;
    Engine::Ref<Engine::RectTransform> viewsRoot;

    void InstallBindings(Engine::Di::DiContainer& container) override;
};

} // namespace UI::Windows
