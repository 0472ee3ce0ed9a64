#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Math.h"

#include <nlohmann/json.hpp>

namespace QuorvelCommon::PlayerMovement
{

// Tuning of the movement models, from the settings asset "MovementSettings".
class MovementSettings
{
public:
    static constexpr const char* AssetName = "MovementSettings";

    Engine::Vector3 ConstantForce() const { return constantForce; }
    float InputSensitivity() const { return inputSensitivity; }
    float MaxSpeed() const { return maxSpeed; }
    float Drag() const { return drag; }
    // From speed over MaxSpeed (0..1) to the blend factor: 0 pulls the speed to MaxSpeed, 1 keeps it.
    const Engine::AnimationCurve<float>& SpeedDamping() const { return speedDamping; }
    float RotationSpeed() const { return rotationSpeed; }

    // The input value used after the finger is lifted.
    Engine::Vector3 constantForce{0.0f, 0.0f, 1.0f};
    float inputSensitivity = 1.0f;
    float maxSpeed = 1.0f;
    // Factor applied to the speed every frame.
    float drag = 1.0f;
    Engine::AnimationCurve<float> speedDamping;
    // How fast the heading turns, per second.
    float rotationSpeed = 1.0f;
};

// Every member is required; "speedDamping" is a list of [time, value] keys, at least one, and
// "maxSpeed" must be above 0. Errors name the member.
void from_json(const nlohmann::ordered_json& json, MovementSettings& settings);

} // namespace QuorvelCommon::PlayerMovement
