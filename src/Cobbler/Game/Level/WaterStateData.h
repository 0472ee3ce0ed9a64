#pragma once

#include "Cobbler/Game/Level/IGameStateData.h"
#include "Engine/Core/Component.h"

namespace Game::Level
{

// The washing tools and the point the camera circles the shoe from.
class WaterStateData : public Engine::Component, public IGameStateData
{
public:
    Engine::SceneObject* paint = nullptr;
    Engine::SceneObject* spray = nullptr;
    Engine::SceneObject* AroundPoint = nullptr;
};

} // namespace Game::Level
