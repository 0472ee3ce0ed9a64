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

// The foaming tools and the point the camera circles the shoe from.
class FoamStateData : public Engine::Component, public IGameStateData
{
public:
    Camera::PathController* focusAround = nullptr;
    Engine::Transform* lookAt = nullptr;
    Engine::SceneObject* paint = nullptr;
    Engine::SceneObject* spray = nullptr;
    Engine::SceneObject* podium = nullptr;
    Engine::SceneObject* AroundPoint = nullptr;
};

} // namespace Game::Level
