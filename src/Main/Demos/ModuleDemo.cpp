/*
 * Runs one demo scene inside its own application container. Start reads the launch options, builds
 * the container, and then registers and loads the scene, whose loaded event calls the demo back.
 * Stop takes the listener off and disposes the container.
 */
#include "Main/Demos/ModuleDemo.h"

#include "Engine/Host/LaunchOptions.h"
#include "Engine/UI/Font.h"
#include "Main/Demos/DemoKit.h"

namespace Demos
{

void ModuleDemo::Start(Engine::Host::AppContext& context, const std::string& name,
                       Engine::SceneManager::Builder build, std::function<void()> ready)
{
    Engine::UI::Font::Default(); // a missing font fails here, clearly, rather than as blank labels
    sceneName_ = name + " demo";
    input_ = &context.input;
    scripted_ = context.options.headless || context.options.offscreen;
    seed_ = context.options.seed.value_or(0);
    project_ = DemoKit::BuildProject(name, scripted_);
    auto& scenes = Engine::SceneManager::Instance();
    scenes.RegisterScene(sceneName_, std::move(build));
    // Subscribed before LoadScene so that this load is not missed; the name check ignores other
    // scenes. The lambda holds this, so the object has to stay in place until Stop removes the
    // listener.
    loaded_ = scenes.OnSceneLoaded.Add(
        [this, ready = std::move(ready)](Engine::Scene& scene, Engine::LoadSceneMode)
        {
            if (scene.Name() == sceneName_)
                ready();
        });
    scenes.LoadScene(sceneName_);
}

void ModuleDemo::Stop()
{
    Engine::SceneManager::Instance().OnSceneLoaded.Remove(loaded_);
    if (project_)
        project_->Dispose();
    project_.reset();
}

std::shared_ptr<Engine::Di::DiContainer> ModuleDemo::SceneContainer() const
{
    return project_ ? project_->SceneContainer(sceneName_) : nullptr;
}

} // namespace Demos
