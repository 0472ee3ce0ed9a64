#include "Content/ContentRegistry.h"

#include "Content/Scenes/GameScene.h"
#include "Content/Scenes/LoadingScene.h"
#include "Content/Scenes/SplashScene.h"
#include "Content/Scenes/UiScene.h"
#include "Content/Templates/MonoEventsBroadcasterTemplate.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneManager.h"

namespace Content
{

void RegisterContent()
{
    auto& scenes = Engine::SceneManager::Instance();
    scenes.RegisterScene(SplashScene::Name, &SplashScene::Build);
    scenes.RegisterScene(LoadingScene::Name, &LoadingScene::Build);
    scenes.RegisterScene(GameScene::Name, &GameScene::Build);
    scenes.RegisterScene(UiScene::Name, &UiScene::Build);
    Engine::Resources::RegisterTemplate(MonoEventsBroadcasterTemplate::Name,
                                        &MonoEventsBroadcasterTemplate::Build);
}

} // namespace Content
