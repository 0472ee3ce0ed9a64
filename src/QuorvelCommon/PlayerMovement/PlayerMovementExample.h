#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/CallConstruct.h"
#include "Engine/Physics/KinematicBody.h"
#include "QuorvelCommon/PlayerMovement/EightMovementModel.h"
#include "QuorvelCommon/PlayerMovement/MovementModelsFactory.h"

#include <memory>

namespace QuorvelCommon::PlayerMovement
{

// How a scene wires a model to a body: built when injected, started with the component,
// advanced every frame, stopped when the component is disabled.
class PlayerMovementExample : public Engine::Di::Injected<PlayerMovementExample, Engine::Component>
{
public:
    Engine::Ref<Engine::KinematicBody> playerRigidbody;

    void Construct(MovementModelsFactory& factory);
    void Start() override;
    void Update() override;
    void OnDisable() override;

    const EightMovementModel* Model() const { return model_.get(); }

private:
    std::unique_ptr<EightMovementModel> model_;
};

} // namespace QuorvelCommon::PlayerMovement
