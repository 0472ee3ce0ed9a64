#pragma once

#include "Engine/Core/Math.h"

namespace Engine
{

class Collider;

struct RaycastHit
{
    Vector3 point{0.0f};
    Vector3 normal{0.0f}; // unit, the outward surface normal at the point
    float distance = 0.0f;
    Collider* collider = nullptr; // valid until the collider is destroyed
    // Mesh colliders only: the triangle (over all sub-meshes, in order), its barycentric
    // coordinates at the point and the interpolated first UV channel.
    int triangleIndex = -1;
    Vector3 barycentricCoordinate{0.0f};
    Vector2 textureCoord{0.0f};
};

} // namespace Engine
