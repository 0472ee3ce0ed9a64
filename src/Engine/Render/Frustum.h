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
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vector4, 6> planes_;
};

} // namespace Engine
