/*
 * Hands the handler to the movement on waking, then forwards the two commands to it.
 */
#include "VazeZavOzur/Models/Eyes/EyesMovementTest.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "VazeZavOzur/Models/Eyes/BaseEyesMovement.h"
#include "VazeZavOzur/Models/Eyes/EyesHandler.h"

namespace VazeZavOzur::Models::Eyes
{

void EyesMovementTest::Awake()
{
    if (movement)
        movement->Init(handler.Get());
}

void EyesMovementTest::StartCommand()
{
    if (!movement || !target)
    {
        Engine::Log::Error("EyesMovementTest: needs a movement and a target");
        return;
    }
    // The target comes before the start, since a movement may read it at once. The position is
    // read only here, so later motion of the target object is not followed.
    movement->SetTarget(target->Position());
    movement->StartMovement();
}

void EyesMovementTest::StopCommand()
{
    if (movement)
        movement->StopMovement();
}

} // namespace VazeZavOzur::Models::Eyes
