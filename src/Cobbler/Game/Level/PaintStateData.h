#pragma once

#include "Cobbler/Game/Level/IGameStateData.h"
#include "Engine/Core/Component.h"

namespace Game::Level
{

// The spray-painting tools and the point the camera circles the shoe from.
class PaintStateData : public Engine::Component, public IGameStateData
{
public:
    Engine::SceneObject* GlueCameraLookAt = nullptr;
    Engine::SceneObject* Paint = nullptr;
    Engine::SceneObject* Spray = nullptr;
    Engine::SceneObject* Podium = nullptr;
    Engine::SceneObject* AroundPoint = nullptr;
    Engine::SceneObject* CameraFinalPosition = nullptr;
    Engine::SceneObject* CameraStartLookAt = nullptr;
};

} // namespace Game::Level
