#include "Cobbler/Game/Input/GameInputController.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Content/Scenes/GameScene.h"
#include "Content/Scenes/UiScene.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/SignalBus.h"
#include "Engine/Host/App.h"
#include "Main/Autoplay/AutoplayBot.h"
#include "Main/Demos/DemoRegistry.h"
#include "Main/Demos/RepairStandIn.h"
#include "Main/GameBoot.h"

namespace Demos
{
namespace
{
RepairStandIn::Loop FindLoop()
{
    auto game = SceneContainer(Content::GameScene::Name);
    if (!game || !SceneContainer(Content::UiScene::Name))
        return {};
    return {game->Resolve<Game::Level::LevelController>().get(),
            game->Resolve<Game::Input::GameInputController>().get(), game->Resolve<Engine::Di::SignalBus>()};
}

void Start(Engine::Host::AppContext& context)
{
    BootApplication(context.options);
    auto& scenes = Engine::SceneManager::Instance();
    scenes.LoadScene(Content::GameScene::Name);
    scenes.LoadSceneAsync(Content::UiScene::Name, Engine::LoadSceneMode::Additive);

    auto* host = Engine::SceneObject::Create("RepairStandIn");
    Engine::Object::DontDestroyOnLoad(host);
    host->AddComponent<RepairStandIn>().findLoop = &FindLoop;
    if (!context.options.autoplay)
        return;
    auto& bot = host->AddComponent<Autoplay::AutoplayBot>();
    bot.shoes = context.options.shoes;
    bot.findLevel = [] { return FindLoop().level; };
}

const DemoRegistrar registrar{{"repair",
                               "the repair loop of both shoes with a stand-in for the screens (tap to start; "
                               "--autoplay plays it)",
                               Start, StopGame}};
} // namespace

} // namespace Demos
