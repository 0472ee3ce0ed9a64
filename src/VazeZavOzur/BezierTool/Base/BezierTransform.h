#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Engine
{
class Transform;
}

namespace VazeZavOzur::BezierTool::Base
{

// Evaluates a path of cubic segments (points 3k .. 3k + 3 form segment k) with a roll rotation and a scale
// per anchor. Works on the very lists of the path. Indices outside the lists throw std::out_of_range.
class BezierTransform
{
public:
    BezierTransform(const Engine::Transform& transform, const std::vector<Engine::Vector3>& points,
                    const std::vector<Engine::Quaternion>& rotations,
                    const std::vector<Engine::Vector3>& scales);

    // Point of the segment starting at `from`, in the path's local space.
    Engine::Vector3 GetPosition(int from, float t) const;
    // Unit tangent of segment `from` at the sampled parameter nearest to the local point p.
    Engine::Vector3 GetTangent(int from, const Engine::Vector3& p) const;
    // Look rotation along the tangent, up being the world's up; past the last segment, the path's end.
    Engine::Quaternion GetPathRotation(int index, float t) const;
    // The transform's rotation times the blend of the anchor rolls around the segment.
    Engine::Quaternion GetControlRotation(int from, float t) const;
    // Transform rotation x path rotation x control rotation (which carries the transform's rotation again).
    Engine::Quaternion GetWorldRotation(int from, float t) const;
    // Blend of the anchor scales around the segment, turned and scaled by the transform.
    Engine::Vector3 GetWorldScale(int from, float t) const;

private:
    const Engine::Transform& transform_;
    const std::vector<Engine::Vector3>& points_;
    const std::vector<Engine::Quaternion>& rotations_;
    const std::vector<Engine::Vector3>& scales_;
};

} // namespace VazeZavOzur::BezierTool::Base
