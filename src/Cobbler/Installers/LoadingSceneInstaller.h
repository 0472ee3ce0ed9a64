/*
 * Declares an installer that is handed its loading bar at construction and holds it in a Ref until
 * InstallBindings() binds that same bar for the loading scene.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/MonoInstaller.h"

namespace UI::Widget
{
class LoadingBarWidget;
}

namespace Installers
{

class LoadingSceneInstaller : public Engine::Di::MonoInstaller
{
public:
    // The scene's bar, authored on the scene.
    explicit LoadingSceneInstaller(UI::Widget::LoadingBarWidget& loadingBarWidget);

    void InstallBindings(Engine::Di::DiContainer& container) override;

private:
    Engine::Ref<UI::Widget::LoadingBarWidget> loadingBarWidget_;
};

} // namespace Installers
