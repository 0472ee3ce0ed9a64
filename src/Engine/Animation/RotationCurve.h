#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Math.h"

namespace Engine
{

// A rotation keyed either as quaternions (short way between keys) or as Euler angles in
// degrees (interpolated per angle, so one segment can turn by more than half a turn). One
// curve holds one kind; mixing them is a logic error.
class RotationCurve
{
public:
    void AddKey(float time, Quaternion rotation, Interpolation interpolation = Interpolation::Linear);
    void AddEulerKey(float time, Vector3 degrees, Interpolation interpolation = Interpolation::Linear);

    bool Empty() const { return quaternions_.Empty() && euler_.Empty(); }
    float LastTime() const { return std::max(quaternions_.LastTime(), euler_.LastTime()); }
    // Precondition: not Empty().
    Quaternion Evaluate(float time) const;

private:
    AnimationCurve<Quaternion> quaternions_;
    AnimationCurve<Vector3> euler_;
};

} // namespace Engine
