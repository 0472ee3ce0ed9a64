#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Physics/KinematicBody.h"
#include "QuorvelCommon/PlayerInput/IInputListener.h"
#include "QuorvelCommon/PlayerInput/IPlayerInput.h"
#include "QuorvelCommon/PlayerMovement/IMovementModel.h"
#include "QuorvelCommon/PlayerMovement/MovementSettings.h"

#include <memory>

namespace QuorvelCommon::PlayerMovement
{

// A model that listens to the player input as a full listener while it runs.
class BaseMovementModel : public IMovementModel, public PlayerInput::IInputListener
{
public:
    void Inject(Engine::Di::DiContainer& container);
    // The input is shared: the model unsubscribes from it when stopped, which may be as the
    // scene that binds both goes away.
    void Inject(std::shared_ptr<PlayerInput::IPlayerInput> input, const MovementSettings& settings);

    void Init(Engine::KinematicBody& body) override { rigidbody = &body; }
    void Begin() override;
    void Stop() override;
    void Advance(float deltaTime) override = 0;
    void OnInputHold(Engine::Vector2 position) override = 0;
    void OnInputDrag(Engine::Vector2 offset) override = 0;
    void OnInputFinished() override = 0;

protected:
    std::shared_ptr<PlayerInput::IPlayerInput> input;
    // Reads null once the body's object is gone.
    Engine::Ref<Engine::KinematicBody> rigidbody;
    MovementSettings settings;

private:
    bool subscribed_ = false;
};

} // namespace QuorvelCommon::PlayerMovement
