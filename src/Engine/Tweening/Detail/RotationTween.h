#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tweening/Detail/TweenCore.h"

namespace Engine
{
class Transform;
}

namespace Engine::Tweening::Detail
{

// Turns a transform to a rotation along the shortest arc.
class RotationTween final : public TweenCore
{
public:
    RotationTween(Transform* transform, Quaternion to, bool local);

    // Makes `to` a rotation applied on top of the start rotation.
    void SetRelative(bool relative) { relative_ = relative; }

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Transform* transform_;
    Quaternion to_;
    Quaternion from_{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion end_{1.0f, 0.0f, 0.0f, 0.0f};
    bool local_;
    bool relative_ = false;
};

} // namespace Engine::Tweening::Detail
