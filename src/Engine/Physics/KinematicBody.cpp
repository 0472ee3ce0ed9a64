/*
 * Stores a requested position until the next fixed step, then writes it to the transform and
 * derives the velocity from the distance jumped. MovePosition only records the request, Position
 * reports it at once, and FixedUpdate consumes it. SetForward, by contrast, turns the transform
 * immediately.
 */
#include "Engine/Physics/KinematicBody.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

#include <cmath>

namespace Engine
{

namespace
{
bool IsFinite(Vector3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

Vector3 KinematicBody::Position() const
{
    return pending_ ? *pending_ : GetTransform().Position();
}

void KinematicBody::MovePosition(Vector3 position)
{
    if (!IsFinite(position))
    {
        Log::Error("KinematicBody.MovePosition: the position is not finite; the move is ignored");
        return;
    }
    pending_ = position;
}

void KinematicBody::SetForward(Vector3 direction)
{
    if (!IsFinite(direction) || glm::length(direction) < 1e-6f)
        return;
    Transform& transform = GetTransform();
    transform.LookAt(transform.Position() + direction);
}

Vector3 KinematicBody::Forward() const
{
    return GetTransform().Forward();
}

void KinematicBody::FixedUpdate()
{
    Transform& transform = GetTransform();
    if (!pending_)
    {
        // A step without a request counts as standing still, so the speed of the last move does
        // not linger.
        velocity_ = Vector3(0.0f);
        return;
    }
    const float step = Time::FixedDeltaTime();
    // Read before SetPosition, or the difference below would come out as zero.
    const Vector3 from = transform.Position();
    transform.SetPosition(*pending_);
    // Going from x = 1 to x = 1.5 in a step of 0.02 gives 25 units per second.
    velocity_ = step > 0.0f ? (*pending_ - from) / step : Vector3(0.0f);
    pending_.reset();
}

void KinematicBody::OnDisable()
{
    // A disabled body takes no steps; a move asked for before stays undone.
    pending_.reset();
    velocity_ = Vector3(0.0f);
}

} // namespace Engine
