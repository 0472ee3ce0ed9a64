/*
 * Moves a transform along a Path and optionally turns it. Begin builds the path once from the
 * current position plus the waypoints, then each Apply places the transform and works out a
 * heading. Begin must run before Apply, because path_ is empty until then.
 */
#include "Engine/Tweening/Detail/PathTween.h"

#include "Engine/Core/Transform.h"

#include <algorithm>

namespace Engine::Tweening::Detail
{
namespace
{
constexpr float MinDirectionLength = 1e-6f;
} // namespace

PathTween::PathTween(Transform* transform, PathOptions options)
    : transform_(transform), options_(std::move(options)), local_(options_.space == PathSpace::Local)
{
    SetTarget(transform);
}

void PathTween::Begin()
{
    std::vector<Vector3> points;
    points.reserve(options_.waypoints.size() + 1);
    // The start point is read in the same space as the waypoints, otherwise the first segment
    // would mix world and local coordinates.
    points.push_back(local_ ? transform_->LocalPosition() : transform_->Position());
    points.insert(points.end(), options_.waypoints.begin(), options_.waypoints.end());
    path_.emplace(std::move(points), options_.type);
}

void PathTween::Apply(float eased)
{
    // Back eases leave 0..1, so an overshoot holds the transform at an end of the path.
    const float fraction = std::clamp(eased, 0.0f, 1.0f);
    const Vector3 position = path_->PointAt(fraction);
    if (local_)
        transform_->SetLocalPosition(position);
    else
        transform_->SetPosition(position);
    // A live look-at target takes precedence over lookAhead. Its heading is taken in world space
    // even when the path is local.
    if (Transform* lookAt = options_.lookAt.Get())
    {
        const Vector3 direction = lookAt->Position() - transform_->Position();
        if (glm::length(direction) >= MinDirectionLength)
            transform_->SetRotation(Transform::LookRotation(glm::normalize(direction)));
        return;
    }
    if (!options_.lookAhead)
        return;
    // Face the point a little ahead; at the very end, keep the last heading.
    const float step = std::max(*options_.lookAhead, 0.0001f);
    Vector3 direction = path_->PointAt(std::min(fraction + step, 1.0f)) - position;
    // At fraction 1 the point ahead is the position itself, so the heading comes from the point
    // one step behind.
    if (glm::length(direction) < MinDirectionLength)
        direction = position - path_->PointAt(std::max(fraction - step, 0.0f));
    if (glm::length(direction) < MinDirectionLength)
        return;
    const Quaternion facing = Transform::LookRotation(glm::normalize(direction));
    if (local_)
        transform_->SetLocalRotation(facing);
    else
        transform_->SetRotation(facing);
}

} // namespace Engine::Tweening::Detail
