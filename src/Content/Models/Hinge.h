#pragma once

#include "Engine/Core/Math.h"

namespace Content::Models
{

// A part that turns about a pivot. The part's mesh is built relative to `pivot` (its object sits
// there in the model); the closed, repaired pose is the identity rotation and the broken pose is
// `openDegrees` about `axis` (unit, in model space). A clip rotates between the two.
struct Hinge
{
    Engine::Vector3 pivot{0.0f};
    Engine::Vector3 axis{0.0f, 0.0f, 1.0f};
    float openDegrees = 0.0f;

    Engine::Quaternion OpenRotation() const
    {
        return glm::angleAxis(openDegrees * Engine::Math::Deg2Rad, axis);
    }
};

} // namespace Content::Models
