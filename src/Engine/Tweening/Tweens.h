#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Detail/ValueTween.h"
#include "Engine/Tweening/Path.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tween.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine
{
class Object;
class Transform;
} // namespace Engine

namespace Engine::Tweening
{

// Creates tweens and finds them by target. Every tween starts at once (after its delay), eases
// with DefaultEase unless told otherwise, and advances per frame unless SetFixedStep is set.
// A tween's target is the object it animates (the Transform for move, rotate and scale); when it
// is destroyed the tween stops without calling back.
class Tweens
{
public:
    // World position.
    static Tween Move(Ref<Transform> target, Vector3 to, float duration);
    static Tween LocalMove(Ref<Transform> target, Vector3 to, float duration);
    // World rotation, along the shortest arc; Euler angles in degrees.
    static Tween Rotate(Ref<Transform> target, Quaternion to, float duration);
    static Tween Rotate(Ref<Transform> target, Vector3 eulerDegrees, float duration);
    static Tween LocalRotate(Ref<Transform> target, Quaternion to, float duration);
    static Tween LocalRotate(Ref<Transform> target, Vector3 eulerDegrees, float duration);
    // Local scale: a world (lossy) scale cannot be set in general under rotated parents.
    static Tween Scale(Ref<Transform> target, Vector3 to, float duration);
    static Tween Scale(Ref<Transform> target, float uniform, float duration);
    static Tween ScaleX(Ref<Transform> target, float to, float duration);
    // Along a path from the current position through the waypoints, facing ahead or a look-at
    // target when the options say so.
    static Tween FollowPath(Ref<Transform> target, PathOptions options, float duration);

    // A float behind accessors, without a target unless SetTarget is called.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration);

    // A float or vector of a target object, through accessors called with the object, e.g.
    // To(image, &Image::FillAmount, &Image::SetFillAmount, 1.0f, 0.5f).
    template <class T, class Getter, class Setter>
    static Tween To(Ref<T> target, Getter getter, Setter setter, float to, float duration)
    {
        return ToValue<float>(target, std::move(getter), std::move(setter), to, duration);
    }
    template <class T, class Getter, class Setter>
    static Tween To(Ref<T> target, Getter getter, Setter setter, Vector3 to, float duration)
    {
        return ToValue<Vector3>(target, std::move(getter), std::move(setter), to, duration);
    }

    // The fill amount (0..1) of anything with FillAmount() and SetFillAmount(float), such as a UI
    // image; the target is that object.
    template <class T> static Tween Fill(Ref<T> target, float to, float duration)
    {
        return To(
            target, [](T& t) { return t.FillAmount(); }, [](T& t, float v) { t.SetFillAmount(v); }, to,
            duration);
    }

    static Sequence CreateSequence();

    // Kills the top-level tweens and sequences whose target is `target` (tweens inside a sequence
    // go with their sequence); returns how many.
    static int Kill(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static std::size_t ActiveCount();

private:
    static Tween Register(std::shared_ptr<Detail::TweenCore> core, float duration);

    template <class V, class T, class Getter, class Setter>
    static Tween ToValue(Ref<T> target, Getter getter, Setter setter, V to, float duration)
    {
        T* raw = target.Get();
        // The accessors only run while the target is alive (the tween checks before each step).
        auto core = std::make_shared<Detail::ValueTween<V>>(
            [raw, getter]() -> V { return std::invoke(getter, *raw); },
            [raw, setter](V value) { std::invoke(setter, *raw, value); }, to);
        core->SetTarget(raw);
        return Register(core, duration);
    }
};

} // namespace Engine::Tweening
