#pragma once

namespace Engine
{
class KinematicBody;
}

namespace QuorvelCommon::PlayerMovement
{

// Moves a body every frame from the player's input, between Begin and Stop.
class IMovementModel
{
public:
    virtual ~IMovementModel() = default;
    virtual void Init(Engine::KinematicBody& rigidbody) = 0;
    virtual void Begin() = 0;
    virtual void Advance(float deltaTime) = 0;
    virtual void Stop() = 0;
};

} // namespace QuorvelCommon::PlayerMovement
