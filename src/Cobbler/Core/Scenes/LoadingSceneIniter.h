#pragma once

#include "Cobbler/Core/Scenes/BaseSceneIniter.h"
#include "Engine/Async/Task.h"
#include "Engine/Di/Ctor.h"
#include "Engine/Di/IDisposable.h"

namespace UI::Widget
{
class LoadingBarWidget;
}

namespace Core::Scenes
{

// Fills the bar toward nine tenths while Game and Ui load side by side, then fills it and
// unloads the Loading scene once the bar is full.
class LoadingSceneIniter : public BaseSceneIniter, public Engine::Di::IDisposable
{
public:
    using Dependencies = Engine::Di::Ctor<SceneLoader&, UI::Widget::LoadingBarWidget&>;
    LoadingSceneIniter(SceneLoader& sceneLoader, UI::Widget::LoadingBarWidget& loadingBar);

    void Dispose() override;

protected:
    void RunSceneFlow() override;

private:
    Engine::Async::Task<void> LoadGameScenes();
    void UnloadCurrentScene();

    UI::Widget::LoadingBarWidget& loadingBar_;
    bool subscribed_ = false;
};

} // namespace Core::Scenes
