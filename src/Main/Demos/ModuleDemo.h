#pragma once

#include "Engine/Core/SceneManager.h"
#include "Engine/Di/ProjectContext.h"
#include "Engine/Host/App.h"

#include <functional>
#include <memory>
#include <string>

namespace Demos
{

// The run of a module demo: an application container over the demo's own save folder and one
// scene with its own container. Scripted (headless and offscreen) runs start as a new player.
class ModuleDemo
{
public:
    // Builds the application container, registers and loads the scene; `ready` runs once the
    // scene has loaded, its container built.
    void Start(Engine::Host::AppContext& context, const std::string& name,
               Engine::SceneManager::Builder build, std::function<void()> ready);
    // Disposes the containers; the demo's state goes with them.
    void Stop();

    bool Scripted() const { return scripted_; }
    unsigned Seed() const { return seed_; }
    Engine::Host::ScriptedInput& Input() const { return *input_; }
    // Null before Start and after Stop.
    Engine::Di::ProjectContext* Project() const { return project_.get(); }
    std::shared_ptr<Engine::Di::DiContainer> SceneContainer() const;

private:
    std::string sceneName_;
    std::unique_ptr<Engine::Di::ProjectContext> project_;
    Engine::Host::ScriptedInput* input_ = nullptr;
    bool scripted_ = false;
    unsigned seed_ = 0;
    Engine::Event<Engine::Scene&, Engine::LoadSceneMode>::Token loaded_ = 0;
};

} // namespace Demos
