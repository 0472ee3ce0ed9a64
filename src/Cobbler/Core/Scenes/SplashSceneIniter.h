#pragma once

#include "Cobbler/Core/Scenes/BaseSceneIniter.h"
#include "Engine/Di/Ctor.h"

namespace Core::Scenes
{

// The first scene of the build: hands over to the Loading scene at once.
class SplashSceneIniter : public BaseSceneIniter
{
public:
    using Dependencies = Engine::Di::Ctor<SceneLoader&>;
    explicit SplashSceneIniter(SceneLoader& sceneLoader) : BaseSceneIniter(sceneLoader) {}

protected:
    void RunSceneFlow() override;
};

} // namespace Core::Scenes
