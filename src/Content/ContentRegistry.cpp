/*
 * Binds the names of the game's scenes and resource templates to the functions that build them, so
 * both can then be requested from the engine by name. Scenes go through the SceneManager instance
 * and templates through static Resources calls, while layers, data templates, the HUD atlas and
 * the windows register through their own Register functions. It has to run before the first scene
 * is requested by name.
 */
#include "Content/ContentRegistry.h"

#include "Content/Painting/GameLayers.h"
#include "Content/Scenes/GameScene.h"
#include "Content/Scenes/LoadingScene.h"
#include "Content/Scenes/SplashScene.h"
#include "Content/Scenes/UiScene.h"
#include "Content/Templates/DataTemplates.h"
#include "Content/Templates/MonoEventsBroadcasterTemplate.h"
#include "Content/Templates/NeedleTemplate.h"
#include "Content/Templates/ShoeTemplates.h"
#include "Content/Ui/HudAtlas.h"
#include "Content/Ui/Windows/WindowTemplates.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneManager.h"

namespace Content
{

void RegisterContent()
{
    auto& scenes = Engine::SceneManager::Instance();
    // Build functions are handed over by address here and not called, so a scene's name and its
    // function must be changed together.
    scenes.RegisterScene(SplashScene::Name, &SplashScene::Build);
    scenes.RegisterScene(LoadingScene::Name, &LoadingScene::Build);
    scenes.RegisterScene(GameScene::Name, &GameScene::Build);
    scenes.RegisterScene(UiScene::Name, &UiScene::Build);
    Engine::Resources::RegisterTemplate(MonoEventsBroadcasterTemplate::Name,
                                        &MonoEventsBroadcasterTemplate::Build);
    GameLayers::Register();
    Engine::Resources::RegisterTemplate(BalenciagaTemplate::Name, &BalenciagaTemplate::Build);
    Engine::Resources::RegisterTemplate(NikeAirTemplate::Name, &NikeAirTemplate::Build);
    Engine::Resources::RegisterTemplate(AirJordanTemplate::Name, &AirJordanTemplate::Build);
    Engine::Resources::RegisterTemplate(NeedleTemplate::Name, &NeedleTemplate::Build);
    DataTemplates::Register();
    Ui::HudAtlas::Register();
    Ui::WindowTemplates::Register();
}

} // namespace Content
