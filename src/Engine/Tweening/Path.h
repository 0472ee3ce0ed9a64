#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <optional>
#include <vector>

namespace Engine
{
class Transform;
}

namespace Engine::Tweening
{

enum class PathType
{
    Linear,
    // Uniform Catmull-Rom through every point, the ends held by repeating the end points.
    CatmullRom,
};

// The space path points are given in: world, or the parent's space (local positions).
enum class PathSpace
{
    World,
    Local,
};

// How to follow a path (Tweens::FollowPath, PathAnimation): from where the object stands when
// it starts, through the waypoints.
struct PathOptions
{
    std::vector<Vector3> waypoints;
    PathType type = PathType::Linear;
    PathSpace space = PathSpace::World;
    // A fraction of the path: when set, the object turns to face that far ahead.
    std::optional<float> lookAhead;
    // When set (and alive), the object keeps facing this transform instead.
    Ref<Transform> lookAt;
};

// A path through points, walked by arc length so that equal steps of progress cover equal
// distances whatever the spacing of the points.
class Path
{
public:
    Path(std::vector<Vector3> points, PathType type);

    float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    // The point at this fraction of the length (clamped to 0..1).
    Vector3 PointAt(float fraction) const;

private:
    Vector3 Curve(std::size_t segment, float t) const;

    std::vector<Vector3> points_;
    PathType type_;
    // Arc-length table: (segment, t) samples and the length up to each.
    std::vector<std::size_t> sampleSegment_;
    std::vector<float> sampleT_;
    std::vector<float> cumulative_;
};

} // namespace Engine::Tweening
