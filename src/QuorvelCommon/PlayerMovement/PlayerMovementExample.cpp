/*
 * Drives one EightMovementModel through a component's life. Construct has to run before Start for
 * anything to move; without a model the later callbacks do nothing.
 */
#include "QuorvelCommon/PlayerMovement/PlayerMovementExample.h"

#include "Engine/Core/Time.h"

#include <stdexcept>

namespace QuorvelCommon::PlayerMovement
{

void PlayerMovementExample::Construct(MovementModelsFactory& factory)
{
    // The reference is checked here because Build takes the body by reference and cannot accept
    // null.
    Engine::KinematicBody* body = playerRigidbody.Get();
    if (body == nullptr)
        throw std::logic_error("PlayerMovementExample on \"" + GetSceneObject().Name() +
                               "\" has no playerRigidbody");
    model_ = factory.Build<EightMovementModel>(*body);
}

void PlayerMovementExample::Start()
{
    if (model_)
        model_->Begin();
}

void PlayerMovementExample::Update()
{
    if (model_)
        model_->Advance(Engine::Time::DeltaTime());
}

void PlayerMovementExample::OnDisable()
{
    if (model_)
        model_->Stop();
}

} // namespace QuorvelCommon::PlayerMovement
