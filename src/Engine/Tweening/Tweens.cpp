/*
 * Turns each request into a core of the fitting kind and hands it to Register, which sets the
 * duration and adds it to the manager, so the tween is already live when the caller gets the
 * handle. Convenience overloads convert their argument and forward to the main one. Sequences are
 * added directly, and the kill and count calls pass straight to the manager. Everything here needs
 * a running runtime, because TweenManager::Current throws without one.
 */
#include "Engine/Tweening/Tweens.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Detail/PathTween.h"
#include "Engine/Tweening/Detail/RotationTween.h"
#include "Engine/Tweening/Detail/SequenceCore.h"
#include "Engine/Tweening/Detail/TransformVectorTween.h"
#include "Engine/Tweening/TweenManager.h"

#include <algorithm>
#include <utility>

namespace Engine::Tweening
{
Tween Tweens::Register(std::shared_ptr<Detail::TweenCore> core, float duration)
{
    // A negative duration becomes 0, so -0.5 is treated as 0. The manager and the returned handle
    // then share the same core.
    core->duration = std::max(duration, 0.0f);
    TweenManager::Current().Add(core);
    return Tween(std::move(core));
}

Tween Tweens::Move(Ref<Transform> target, Vector3 to, float duration)
{
    return Register(Detail::MakeTransformVectorTween(target.Get(), Detail::TransformVector::Position, to),
                    duration);
}

Tween Tweens::LocalMove(Ref<Transform> target, Vector3 to, float duration)
{
    return Register(
        Detail::MakeTransformVectorTween(target.Get(), Detail::TransformVector::LocalPosition, to), duration);
}

Tween Tweens::Rotate(Ref<Transform> target, Quaternion to, float duration)
{
    // The last argument chooses the space: false for world rotation here, true in LocalRotate.
    return Register(std::make_shared<Detail::RotationTween>(target.Get(), to, false), duration);
}

Tween Tweens::Rotate(Ref<Transform> target, Vector3 eulerDegrees, float duration)
{
    return Rotate(target, Transform::EulerToQuaternion(eulerDegrees), duration);
}

Tween Tweens::LocalRotate(Ref<Transform> target, Quaternion to, float duration)
{
    return Register(std::make_shared<Detail::RotationTween>(target.Get(), to, true), duration);
}

Tween Tweens::LocalRotate(Ref<Transform> target, Vector3 eulerDegrees, float duration)
{
    return LocalRotate(target, Transform::EulerToQuaternion(eulerDegrees), duration);
}

Tween Tweens::Scale(Ref<Transform> target, Vector3 to, float duration)
{
    return Register(Detail::MakeTransformVectorTween(target.Get(), Detail::TransformVector::LocalScale, to),
                    duration);
}

Tween Tweens::Scale(Ref<Transform> target, float uniform, float duration)
{
    // One factor for all axes: 2 becomes (2, 2, 2).
    return Scale(target, Vector3(uniform), duration);
}

Tween Tweens::ScaleX(Ref<Transform> target, float to, float duration)
{
    return To(
        target, [](Transform& t) { return t.LocalScale().x; },
        [](Transform& t, float x)
        {
            // The whole scale is read again at each step and only x replaced, so y and z keep what
            // other code gives them meanwhile. With a scale of (1, 2, 3), an x of 0.5 writes (0.5,
            // 2, 3).
            Vector3 scale = t.LocalScale();
            scale.x = x;
            t.SetLocalScale(scale);
        },
        to, duration);
}

Tween Tweens::FollowPath(Ref<Transform> target, PathOptions options, float duration)
{
    return Register(std::make_shared<Detail::PathTween>(target.Get(), std::move(options)), duration);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration)
{
    // No target is set, so Kill by target misses this tween until SetTarget is called, and
    // whatever the accessors refer to has to live as long as the tween runs.
    return Register(std::make_shared<Detail::ValueTween<float>>(std::move(getter), std::move(setter), to),
                    duration);
}

Sequence Tweens::CreateSequence()
{
    // Does not go through Register, as there is no duration to give yet: tweens are placed on the
    // timeline through the returned handle.
    auto core = std::make_shared<Detail::SequenceCore>();
    TweenManager::Current().Add(core);
    return Sequence(std::move(core));
}

int Tweens::Kill(const Object* target, bool complete)
{
    return TweenManager::Current().Kill(target, complete);
}

void Tweens::KillAll(bool complete)
{
    TweenManager::Current().KillAll(complete);
}

std::size_t Tweens::ActiveCount()
{
    return TweenManager::Current().ActiveCount();
}

} // namespace Engine::Tweening
