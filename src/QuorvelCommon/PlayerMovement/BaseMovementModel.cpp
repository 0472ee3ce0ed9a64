/*
 * Ties a movement model to the player input. Injection must come first, as it supplies the input
 * and the settings; Begin then subscribes the model and Stop takes it off again. The subscribed
 * flag keeps the two calls paired.
 */
#include "QuorvelCommon/PlayerMovement/BaseMovementModel.h"

#include "Engine/Di/CallConstruct.h"

#include <stdexcept>

namespace QuorvelCommon::PlayerMovement
{

void BaseMovementModel::Inject(Engine::Di::DiContainer& container)
{
    // The cast picks the two-argument overload, since the bare name Inject fits both.
    Engine::Di::CallConstruct(
        container, this,
        static_cast<void (BaseMovementModel::*)(std::shared_ptr<PlayerInput::IPlayerInput>,
                                                const MovementSettings&)>(&BaseMovementModel::Inject));
}

void BaseMovementModel::Inject(std::shared_ptr<PlayerInput::IPlayerInput> playerInput,
                               const MovementSettings& movementSettings)
{
    input = std::move(playerInput);
    // The model keeps its own copy, so later changes to the passed settings do not reach it.
    settings = movementSettings;
}

void BaseMovementModel::Begin()
{
    if (input == nullptr)
        throw std::logic_error("BaseMovementModel.Begin before the model was injected");
    // Twice would double every notification.
    if (subscribed_)
        return;
    input->Subscribe(static_cast<PlayerInput::IInputListener&>(*this));
    subscribed_ = true;
}

void BaseMovementModel::Stop()
{
    // A Stop without a Begin, or a second Stop, does nothing; afterwards Begin can subscribe
    // again.
    if (!subscribed_)
        return;
    input->Unsubscribe(static_cast<PlayerInput::IInputListener&>(*this));
    subscribed_ = false;
}

} // namespace QuorvelCommon::PlayerMovement
