#pragma once

#include "Cobbler/Game/Level/IGameStateData.h"
#include "Engine/Core/Component.h"

namespace Game::Units
{
class PodiumContoller;
}

namespace Game::Level
{

// The podium and the camera's start placement, shared by every stage of a shoe.
class GlobalData : public Engine::Component, public IGameStateData
{
public:
    Units::PodiumContoller* Podium = nullptr;
    Engine::SceneObject* CameraStartPosition = nullptr;
    Engine::SceneObject* CameraStartLookAt = nullptr;
    Engine::SceneObject* CameraTransformConfiguration = nullptr;
};

} // namespace Game::Level
