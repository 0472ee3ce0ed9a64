#pragma once

#include "Cobbler/Game/Level/IGameStateData.h"
#include "Engine/Core/Component.h"

namespace Engine
{
class Transform;
}

namespace Game::Camera
{
class PathController;
}

namespace Game::Level
{

// What the glue steps need: the glue gun, its path and the camera paths.
class GlueStateData : public Engine::Component, public IGameStateData
{
public:
    Engine::Transform* StartLookPoint = nullptr;
    Engine::Transform* GlueLookPoint = nullptr;
    Camera::PathController* focusOnStartPath = nullptr;
    Camera::PathController* gluePath = nullptr;
    Camera::PathController* focusOnGluePath = nullptr;
    Engine::Transform* GlueGun = nullptr;
};

} // namespace Game::Level
