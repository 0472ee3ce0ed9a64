#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tweening/Detail/ValueTween.h"

#include <memory>

namespace Engine
{
class Transform;
}

namespace Engine::Tweening::Detail
{

enum class TransformVector
{
    Position,
    LocalPosition,
    LocalScale,
};

// A vector tween of one of a transform's vectors, targeting the transform.
std::shared_ptr<ValueTween<Vector3>> MakeTransformVectorTween(Transform* transform, TransformVector vector,
                                                              Vector3 to);

} // namespace Engine::Tweening::Detail
