#include "Content/Scenes/UiScene.h"

#include "Cobbler/Installers/UiSceneInstaller.h"
#include "Content/Scenes/GameScene.h"
#include "Content/Ui/UiKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/UI/EventSystem.h"

namespace Content
{

// The screens' canvas and the pointer events; its container sees the Game scene's bindings.
void UiScene::Build(Engine::Scene&)
{
    Engine::SceneObject* context = Engine::SceneObject::Create("SceneContext");
    auto& installer = context->AddComponent<Installers::UiSceneInstaller>();
    auto& sceneContext = context->AddComponent<Engine::Di::SceneContext>();
    sceneContext.SetParentSceneName(GameScene::Name);
    sceneContext.AddInstaller(installer);

    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    Ui::UiKit::Canvas("ScreensCanvas", 10);
}

} // namespace Content
