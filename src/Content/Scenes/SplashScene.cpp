/*
 * Builds the splash card in two independent halves: a context object with its installer, and a
 * canvas with a background and the title. Unlike the loading scene, no view is passed to the
 * installer.
 */
#include "Content/Scenes/SplashScene.h"

#include "Cobbler/Installers/SplashSceneInstaller.h"
#include "Content/Ui/UiKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/SceneContext.h"

namespace Content
{

// The first scene: the maker's card for the moment it takes to start loading.
void SplashScene::Build(Engine::Scene&)
{
    Engine::SceneObject* context = Engine::SceneObject::Create("SceneContext");
    auto& installer = context->AddComponent<Installers::SplashSceneInstaller>();
    context->AddComponent<Engine::Di::SceneContext>().AddInstaller(installer);

    Engine::SceneObject& canvas = Ui::UiKit::Canvas("SplashCanvas", 0);
    // The same two colours as the loading scene's Cream and Leather, written out again: change
    // both files together.
    Ui::UiKit::Panel(Ui::UiKit::Stretched("Background", canvas.GetTransform()), {0.96f, 0.93f, 0.87f, 1.0f});
    Ui::UiKit::Label(Ui::UiKit::Stretched("Title", canvas.GetTransform()), "Cobbler", 120,
                     {0.27f, 0.2f, 0.16f, 1.0f}, Engine::UI::TextAnchor::MiddleCenter);
}

} // namespace Content
