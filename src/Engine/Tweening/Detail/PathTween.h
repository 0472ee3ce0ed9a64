#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tweening/Detail/TweenCore.h"
#include "Engine/Tweening/Path.h"

#include <optional>

namespace Engine
{
class Transform;
}

namespace Engine::Tweening::Detail
{

// Moves a transform along a path that starts where the transform stands when the tween begins
// and runs through the waypoints. Optionally turns it to face a point a little further on, or a
// look-at target.
class PathTween final : public TweenCore
{
public:
    PathTween(Transform* transform, PathOptions options);

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Transform* transform_;
    PathOptions options_;
    bool local_;
    std::optional<Path> path_;
};

} // namespace Engine::Tweening::Detail
