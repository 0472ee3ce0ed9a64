/*
 * Slerps a transform from the rotation it has at Begin to an end rotation fixed at that same
 * moment, in local or world space.
 */
#include "Engine/Tweening/Detail/RotationTween.h"

#include "Engine/Core/Transform.h"

namespace Engine::Tweening::Detail
{

RotationTween::RotationTween(Transform* transform, Quaternion to, bool local)
    : transform_(transform), to_(to), local_(local)
{
    SetTarget(transform);
}

void RotationTween::Begin()
{
    from_ = local_ ? transform_->LocalRotation() : transform_->Rotation();
    // With glm's order, to_ is applied first, so a relative turn is about the object's own axes.
    end_ = relative_ ? from_ * to_ : to_;
}

void RotationTween::Apply(float eased)
{
    // The end is written exactly, without slerp rounding.
    const Quaternion value = eased == 1.0f ? end_ : glm::slerp(from_, end_, eased);
    if (local_)
        transform_->SetLocalRotation(value);
    else
        transform_->SetRotation(value);
}

} // namespace Engine::Tweening::Detail
