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

namespace Game::Units
{
class NeedleView;
}

namespace Game::Level
{

// What the stitch steps need: the needle, look points, camera paths and the hint marker.
class StitchStateData : public Engine::Component, public IGameStateData
{
public:
    Units::NeedleView* NeedleView = nullptr;
    Engine::Transform* StartLookPoint = nullptr;
    Engine::Transform* StitchLookPoint = nullptr;
    Camera::PathController* focusOnStartPosPath = nullptr;
    Camera::PathController* focusOnBreakPath = nullptr;
    Camera::PathController* focusOnStitchPath = nullptr;
    Camera::PathController* focusOnFinishPath = nullptr;
    Engine::SceneObject* shineTip = nullptr;
};

} // namespace Game::Level
