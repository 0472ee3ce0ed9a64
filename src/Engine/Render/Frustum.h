#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Bounds.h"

#include <array>

namespace Engine
{

// The six planes of a view volume in world space, taken from a camera's projection times its
// world-to-camera matrix (clip depth -1..1), so they fit perspective and orthographic
// projections alike. Each plane keeps the inside on its positive side.
class Frustum
{
public:
    explicit Frustum(const Matrix4x4& worldToClip);

    // False only when the box lies wholly outside one plane: a box that reaches inside, straddles
    // planes or holds the camera counts as visible. Conservative, so it may keep a box that
    // misses the volume near a corner, but never drops one that is seen.
    // Inline: the collection asks it of every renderer for every camera.
    bool Intersects(const Bounds& box) const
    {
        const Vector3 extents = box.Extents();
        const Vector3 centre = box.center;
        const Vector3 absCentre = glm::abs(centre);
        for (const Plane& plane : planes_)
        {
            // The box's corner furthest along the plane's normal.
            const float reach = glm::dot(plane.absNormal, extents);
            const float along = glm::dot(plane.normal, centre) + plane.w;
            // Rounding must not drop a box touching the plane: the slack scales with the terms.
            const float slack = 1e-5f * (glm::dot(plane.absNormal, absCentre) + plane.absW + reach);
            if (along + reach < -slack)
                return false;
        }
        return true;
    }

private:
    struct Plane
    {
        Vector3 normal;
        float w;
        Vector3 absNormal;
        float absW;
    };
    std::array<Plane, 6> planes_;
};

} // namespace Engine
