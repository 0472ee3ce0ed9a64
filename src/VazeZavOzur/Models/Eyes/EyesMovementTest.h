#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine
{
class Transform;
}

namespace VazeZavOzur::Models::Eyes
{

class EyesHandler;
class BaseEyesMovement;

// Editor check of an eye movement: its context-menu commands "Start" and "Stop".
class EyesMovementTest : public Engine::Component
{
public:
    Engine::Ref<EyesHandler> handler;
    Engine::Ref<BaseEyesMovement> movement;
    Engine::Ref<Engine::Transform> target;

    void Awake() override;
    // "Start": aim the movement at the target and start it.
    void StartCommand();
    // "Stop".
    void StopCommand();
};

} // namespace VazeZavOzur::Models::Eyes
