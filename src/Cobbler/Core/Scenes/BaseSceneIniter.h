#pragma once

#include "Cobbler/Core/Scenes/SceneLoader.h"
#include "Engine/Di/IInitializable.h"

namespace Core::Scenes
{

// Runs a scene's start-up flow when its container initialises.
class BaseSceneIniter : public Engine::Di::IInitializable
{
public:
    explicit BaseSceneIniter(SceneLoader& sceneLoader) : sceneLoader_(sceneLoader) {}

    void Initialize() override { RunSceneFlow(); }

protected:
    virtual void RunSceneFlow() = 0;

    SceneLoader& sceneLoader_;
};

} // namespace Core::Scenes
