/*
 * Evaluates position, tangent, rotation and scale along a path by segment start and parameter. It
 * holds references to the transform and the lists, so edits show up in the next call and the owner
 * must keep them alive. A point index selects the segment, and dividing it by 3 gives the matching
 * entry in the per-anchor lists.
 */
#include "VazeZavOzur/BezierTool/Base/BezierTransform.h"

#include "Engine/Core/Transform.h"
#include "VazeZavOzur/Extensions/Math/BezierCurve.h"
#include "VazeZavOzur/Extensions/Math/VectorMath.h"

namespace VazeZavOzur::BezierTool::Base
{

using Engine::Quaternion;
using Engine::Vector3;
using Extensions::Math::BezierCurve;
using Extensions::Math::VectorMath;

BezierTransform::BezierTransform(const Engine::Transform& transform, const std::vector<Vector3>& points,
                                 const std::vector<Quaternion>& rotations, const std::vector<Vector3>& scales)
    : transform_(transform), points_(points), rotations_(rotations), scales_(scales)
{
}

Vector3 BezierTransform::GetPosition(int from, float t) const
{
    return BezierCurve::Cube(points_.at(from), points_.at(from + 1), points_.at(from + 2),
                             points_.at(from + 3), t);
}

Vector3 BezierTransform::GetTangent(int from, const Vector3& p) const
{
    const Vector3& v0 = points_.at(from);
    const Vector3& v1 = points_.at(from + 1);
    const Vector3& v2 = points_.at(from + 2);
    const Vector3& v3 = points_.at(from + 3);
    float distance = 0.0f;
    // The search yields the parameter of the sample closest to p; the distance it also reports is
    // not needed here.
    const float t = BezierCurve::CubeInverse(v0, v1, v2, v3, p, distance);
    return VectorMath::Normalize(BezierCurve::Tangent(v0, v1, v2, v3, t));
}

Quaternion BezierTransform::GetPathRotation(int index, float t) const
{
    // The last segment starts 4 points before the end of the list. In a path of 7 points that is
    // 3, so index 6, the end anchor, is evaluated as segment 3 at t = 1.
    const int last = static_cast<int>(points_.size()) - 4;
    if (index > last)
    {
        index = last;
        t = 1.0f;
    }
    const Vector3 tangent = BezierCurve::Tangent(points_.at(index), points_.at(index + 1),
                                                 points_.at(index + 2), points_.at(index + 3), t);
    return Engine::Transform::LookRotation(VectorMath::Normalize(tangent), Vector3(0.0f, 1.0f, 0.0f));
}

Quaternion BezierTransform::GetControlRotation(int from, float t) const
{
    const std::size_t k = static_cast<std::size_t>(from / 3);
    const Quaternion& a = rotations_.at(k);
    // The last anchor has no successor and blends with itself, so its own roll is returned for any
    // t.
    const Quaternion& b = k + 1 < rotations_.size() ? rotations_[k + 1] : a;
    return transform_.Rotation() * VectorMath::Nlerp(a, b, t);
}

Quaternion BezierTransform::GetWorldRotation(int from, float t) const
{
    return transform_.Rotation() * GetPathRotation(from, t) * GetControlRotation(from, t);
}

Vector3 BezierTransform::GetWorldScale(int from, float t) const
{
    // Needs an anchor after `from`: from = 3 blends scales 1 and 2, while the end anchor throws
    // instead of falling back as GetControlRotation does.
    const std::size_t k = static_cast<std::size_t>(from / 3);
    return transform_.TransformVector(VectorMath::Lerp(scales_.at(k), scales_.at(k + 1), t));
}

} // namespace VazeZavOzur::BezierTool::Base
