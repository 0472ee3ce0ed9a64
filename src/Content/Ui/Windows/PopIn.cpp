/*
 * Restarts the growth on every enable: the running tween is killed first, or two would write the
 * same scale.
 */
#include "Content/Ui/Windows/PopIn.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"

namespace Content::Ui
{

void PopIn::OnEnable()
{
    Engine::Tweening::Tweens::Kill(&GetTransform());
    GetTransform().SetLocalScale(Engine::Vector3(FromScale));
    Engine::Tweening::Tweens::Scale(&GetTransform(), 1.0f, Seconds).SetEase(Engine::Tweening::Ease::OutBack);
}

} // namespace Content::Ui
