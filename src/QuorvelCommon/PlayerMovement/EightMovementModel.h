#pragma once

#include "QuorvelCommon/PlayerMovement/BaseMovementModel.h"

namespace QuorvelCommon::PlayerMovement
{

// Steers the heading towards the drag direction, builds speed from the drag strength through
// the damping curve, and keeps pushing with the constant force once the finger is lifted.
class EightMovementModel : public BaseMovementModel
{
public:
    void Advance(float deltaTime) override;
    void OnInputHold(Engine::Vector2) override {}
    void OnInputDrag(Engine::Vector2 offset) override;
    void OnInputFinished() override { inputValue = settings.ConstantForce(); }

    float Speed() const { return speed; }
    Engine::Vector3 Dir() const { return dir; }
    Engine::Vector3 InputValue() const { return inputValue; }

private:
    float speed = 0.0f;
    Engine::Vector3 dir{0.0f};
    Engine::Vector3 inputValue{0.0f, 0.0f, 1.0f};
};

} // namespace QuorvelCommon::PlayerMovement
