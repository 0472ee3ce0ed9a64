#pragma once

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/RotationCurve.h"
#include "Engine/Core/Math.h"

#include <algorithm>

namespace Engine
{

// What a clip animates on one object: local position, rotation and scale, and activation.
// Empty curves leave their property alone.
struct TransformCurves
{
    AnimationCurve<Vector3> position;
    RotationCurve rotation;
    AnimationCurve<Vector3> scale;
    AnimationCurve<bool> active;

    float LastTime() const
    {
        return std::max({position.LastTime(), rotation.LastTime(), scale.LastTime(), active.LastTime()});
    }
};

} // namespace Engine
