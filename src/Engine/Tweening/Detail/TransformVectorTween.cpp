/*
 * Builds a ValueTween whose accessors read and write the chosen vector of a transform. The getter
 * runs once at Begin, the setter on each Apply.
 */
#include "Engine/Tweening/Detail/TransformVectorTween.h"

#include "Engine/Core/Transform.h"

#include <functional>

namespace Engine::Tweening::Detail
{

std::shared_ptr<ValueTween<Vector3>> MakeTransformVectorTween(Transform* t, TransformVector vector,
                                                              Vector3 to)
{
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    // A new enum value needs a case here: empty accessors would throw std::bad_function_call when
    // the tween begins.
    switch (vector)
    {
    case TransformVector::Position:
        getter = [t] { return t->Position(); };
        setter = [t](Vector3 v) { t->SetPosition(v); };
        break;
    case TransformVector::LocalPosition:
        getter = [t] { return t->LocalPosition(); };
        setter = [t](Vector3 v) { t->SetLocalPosition(v); };
        break;
    case TransformVector::LocalScale:
        getter = [t] { return t->LocalScale(); };
        setter = [t](Vector3 v) { t->SetLocalScale(v); };
        break;
    }
    auto core = std::make_shared<ValueTween<Vector3>>(std::move(getter), std::move(setter), to);
    // The lambdas hold a raw pointer. Render checks this target before calling them, so they do
    // not run after the transform is destroyed.
    core->SetTarget(t);
    return core;
}

} // namespace Engine::Tweening::Detail
