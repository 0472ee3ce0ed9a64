/*
 * Tweens the scale down on press and back on release, killing the running tween first so a quick
 * tap does not leave two competing.
 */
#include "Content/Ui/Windows/PressFeedback.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tweening/Tweens.h"

namespace Content::Ui
{

void PressFeedback::OnPointerDown(Engine::UI::PointerEventData&)
{
    Engine::Tweening::Tweens::Kill(&GetTransform());
    Engine::Tweening::Tweens::Scale(&GetTransform(), PressedScale, Seconds);
}

void PressFeedback::OnPointerUp(Engine::UI::PointerEventData&)
{
    Engine::Tweening::Tweens::Kill(&GetTransform());
    Engine::Tweening::Tweens::Scale(&GetTransform(), 1.0f, Seconds).SetEase(Engine::Tweening::Ease::OutBack);
}

void PressFeedback::OnDisable()
{
    // An object hidden mid-press may miss its pointer-up, so the scale is reset at once, ready for
    // the next showing.
    Engine::Tweening::Tweens::Kill(&GetTransform());
    GetTransform().SetLocalScale(Engine::Vector3(1.0f));
}

} // namespace Content::Ui
