#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tweening/Detail/TweenCore.h"
#include "Engine/Tweening/Path.h"

#include <optional>
#include <vector>

namespace Engine
{
class Transform;
}

namespace Engine::Tweening::Detail
{

// Moves a transform along a path that starts where the transform stands when the tween begins
// and runs through the waypoints. Optionally turns it to face a point a little further on.
class PathTween final : public TweenCore
{
public:
    PathTween(Transform* transform, std::vector<Vector3> waypoints, PathType type, bool local,
              std::optional<float> lookAhead);

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Transform* transform_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    bool local_;
    std::optional<float> lookAhead_;
    std::optional<Path> path_;
};

} // namespace Engine::Tweening::Detail
