#pragma once

#include "Engine/Core/Math.h"
#include "VazeZavOzur/Models/Eyes/BaseEyesMovement.h"

namespace VazeZavOzur::Models::Eyes
{

// Lets the eyes wander: a jump to a random point inside the allowed cone, then dwelling around it with a
// small noise-driven drift, and now and then another jump. The focus chases the moving target smoothly.
class EyesRandomMovement : public BaseEyesMovement
{
public:
    float innerConeAngle = 10.0f; // degrees of drift around a jump's direction
    float idleDuration = 2.0f;    // seconds of dwelling
    float chanceForChange = 0.5f; // of another jump before each dwell
    float idleMovementSpeed = 0.5f;

    void OnDisable() override;
    void UpdateHandler() override;

    bool IsSequenceRunning() const { return sequence_.IsRunning(); }
    // The direction of the current jump, as angles (degrees) about the head's y and x axes.
    const Engine::Vector2& Angles() const { return angles_; }
    float CurrMovementSpeed() const { return currMovementSpeed_; }

    // A random direction inside the cone; `angles` receives it.
    Engine::Vector3 GetNewTarget(Engine::Vector2& angles) const;
    Engine::Vector3 GetIdleTarget(const Engine::Vector2& angles, float randomX, float randomY) const;

protected:
    void OnStart() override;
    void OnStop() override { sequence_.Stop(); }

private:
    Engine::Vector3 Project(float angleX, float angleY) const;
    Engine::Async::Task<void> MainSequence(Engine::Async::CancellationToken token);
    Engine::Async::Task<void> ChangeTarget(Engine::Vector3 from, Engine::Vector3 to, float duration,
                                           Engine::Async::CancellationToken token);
    Engine::Async::Task<void> Idle(Engine::Async::CancellationToken token);

    EyesSequence sequence_;
    Engine::Vector2 angles_{0.0f};
    float originalDistance_ = 1.0f;
    float currMovementSpeed_ = 0.0f;
};

} // namespace VazeZavOzur::Models::Eyes
