/*
 * Loads the Game and Ui scenes on top of the Loading scene and removes the latter once the bar
 * reports itself full. Both loads are additive, so the bar stays on screen meanwhile.
 */
#include "Cobbler/Core/Scenes/LoadingSceneIniter.h"

#include "Cobbler/UI/Widget/LoadingBarWidget.h"
#include "Engine/Async/WhenAll.h"

namespace Core::Scenes
{

LoadingSceneIniter::LoadingSceneIniter(SceneLoader& sceneLoader, UI::Widget::LoadingBarWidget& loadingBar)
    : BaseSceneIniter(sceneLoader), loadingBar_(loadingBar)
{
}

void LoadingSceneIniter::RunSceneFlow()
{
    // An error in the flow ends it and is logged; the Loading scene then stays on screen.
    LoadGameScenes().Forget();
}

Engine::Async::Task<void> LoadingSceneIniter::LoadGameScenes()
{
    // Subscribed before the first progress, so the filled event cannot fire unheard.
    loadingBar_.OnProgressBarFilled.Add(this, &LoadingSceneIniter::UnloadCurrentScene);
    subscribed_ = true;
    loadingBar_.UpdateProgress(0.9f);
    co_await Engine::Async::WhenAll(
        sceneLoader_.LoadSceneAsync(SceneType::Game, Engine::LoadSceneMode::Additive),
        sceneLoader_.LoadSceneAsync(SceneType::Ui, Engine::LoadSceneMode::Additive));
    // Both loads are done here; this last tenth lets the bar fill and so triggers the unload.
    loadingBar_.UpdateProgress(1.0f);
}

void LoadingSceneIniter::UnloadCurrentScene()
{
    sceneLoader_.UnloadSceneAsync(SceneType::Loading);
}

void LoadingSceneIniter::Dispose()
{
    // Dispose may come without a started flow, and a second call finds the flag cleared.
    if (subscribed_)
        loadingBar_.OnProgressBarFilled.Remove(this, &LoadingSceneIniter::UnloadCurrentScene);
    subscribed_ = false;
}

} // namespace Core::Scenes
