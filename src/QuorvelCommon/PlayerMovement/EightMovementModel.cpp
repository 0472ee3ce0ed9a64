/*
 * Turns drags into a heading and a speed that move the body. Input events only store inputValue;
 * Advance reads it on every call, so the last drag keeps acting until another drag or the end of
 * the input replaces it.
 */
#include "QuorvelCommon/PlayerMovement/EightMovementModel.h"

namespace QuorvelCommon::PlayerMovement
{

namespace
{
// Normalising a zero vector gives zero rather than NaN.
Engine::Vector3 SafeNormalized(Engine::Vector3 v)
{
    const float length = glm::length(v);
    return length > 0.0f ? v / length : Engine::Vector3(0.0f);
}
} // namespace

void EightMovementModel::OnInputDrag(Engine::Vector2 offset)
{
    // Screen x and y become world x and z: offset (0.1, 0.2) at sensitivity 10 gives (1, 0, 2).
    inputValue = Engine::Vector3(offset.x, 0.0f, offset.y) * settings.InputSensitivity();
}

void EightMovementModel::Advance(float deltaTime)
{
    const Engine::Vector3 target = SafeNormalized(inputValue);
    const float strength = glm::length(inputValue);
    // Blends clamp their factor to 0..1.
    dir = SafeNormalized(glm::mix(dir, target, Engine::Math::Clamp01(settings.RotationSpeed() * deltaTime)));
    speed += strength;
    // The curve's result is the share of speed kept against MaxSpeed: with a maximum of 10, a
    // speed of 14 and a factor of 0.25, the result is 11.
    speed = Engine::Math::Lerp(
        settings.MaxSpeed(), speed,
        Engine::Math::Clamp01(settings.SpeedDamping().Evaluate(speed / settings.MaxSpeed())));
    speed *= settings.Drag();

    Engine::KinematicBody* body = rigidbody.Get();
    if (body == nullptr)
        return;
    body->MovePosition(body->Position() + dir * (speed * deltaTime));
    body->SetForward(dir);
}

} // namespace QuorvelCommon::PlayerMovement
