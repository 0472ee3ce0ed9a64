#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <optional>

namespace Engine
{

// A body moved by the game, not by forces: MovePosition asks for a place that the body takes
// at the next fixed step, so the move lands in step with physics time rather than as a
// mid-frame teleport, and Velocity() tells the speed it implied. Nothing is simulated: no
// mass, forces, gravity, drag, collisions or interpolation between steps; colliders on the
// object simply follow it.
class KinematicBody : public Component
{
public:
    // The place the body will be in after the pending move (its transform's when none).
    Vector3 Position() const;
    // The latest call before a fixed step wins; a non-finite position is a logged error.
    void MovePosition(Vector3 position);
    // Turns the object to face the direction (world space); a zero or non-finite direction
    // leaves the rotation as it is.
    void SetForward(Vector3 direction);
    Vector3 Forward() const;
    // Distance covered at the last fixed step over that step's length.
    Vector3 Velocity() const { return velocity_; }

    void FixedUpdate() override;
    void OnDisable() override;

private:
    std::optional<Vector3> pending_;
    Vector3 velocity_{0.0f};
};

} // namespace Engine
