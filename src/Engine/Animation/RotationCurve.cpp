/*
 * Holds rotation keys in one of two curves, settled by the first key added, and evaluates
 * whichever has keys.
 */
#include "Engine/Animation/RotationCurve.h"

#include "Engine/Core/Transform.h"

#include <stdexcept>

namespace Engine
{

void RotationCurve::AddKey(float time, Quaternion rotation, Interpolation interpolation)
{
    if (!euler_.Empty())
        throw std::logic_error("Rotation curve already has Euler keys; add quaternion keys to another curve");
    quaternions_.AddKey(time, glm::normalize(rotation), interpolation);
}

void RotationCurve::AddEulerKey(float time, Vector3 degrees, Interpolation interpolation)
{
    if (!quaternions_.Empty())
        throw std::logic_error("Rotation curve already has quaternion keys; add Euler keys to another curve");
    euler_.AddKey(time, degrees, interpolation);
}

Quaternion RotationCurve::Evaluate(float time) const
{
    // Angles are interpolated first and converted afterwards, so keys at 0 and 720 degrees give
    // two full turns, which quaternion keys would lose.
    if (!euler_.Empty())
        return Transform::EulerToQuaternion(euler_.Evaluate(time));
    return quaternions_.Evaluate(time);
}

} // namespace Engine
