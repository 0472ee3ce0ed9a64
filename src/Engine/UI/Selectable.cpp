/*
 * Keeps the pressed and interactable state of a control and fades its target graphic's tint to
 * match. State changes lead to ApplyLook, which picks the wanted tint and starts a fade from the
 * one now shown. Update calls it again each frame, since a held pointer can leave or re-enter the
 * control without an event here, and then advances the fade.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"

namespace Engine::UI
{
namespace
{
Color Mix(const Color& a, const Color& b, float t)
{
    return {Math::Lerp(a.r, b.r, t), Math::Lerp(a.g, b.g, t), Math::Lerp(a.b, b.b, t),
            Math::Lerp(a.a, b.a, t)};
}

bool IsSelfOrChildOf(const SceneObject* object, const SceneObject* ancestor)
{
    for (; object; object = object->Parent())
        if (object == ancestor)
            return true;
    return false;
}
} // namespace

void Selectable::SetInteractable(bool interactable)
{
    if (interactable_ == interactable)
        return;
    interactable_ = interactable;
    // Otherwise a control made interactable again would still look pressed.
    if (!interactable)
        pressed_ = false;
    ApplyLook(false);
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    // The old graphic would otherwise keep the last state's tint.
    if (Graphic* old = targetGraphic_.Get(); old && old != graphic)
        old->SetTint(Color::White());
    targetGraphic_ = graphic;
    // Marks the choice as explicit, even a null one, so OnEnable does not replace it.
    targetSet_ = true;
    ApplyLook(true);
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    eventData.Use();
    if (!interactable_)
        return;
    pressed_ = true;
    pressingPointer_ = eventData.pointerId;
    ApplyLook(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    eventData.Use();
    if (!pressed_)
        return;
    pressed_ = false;
    ApplyLook(false);
}

void Selectable::OnEnable()
{
    if (!targetSet_)
        targetGraphic_ = GetSceneObject().GetComponent<Graphic>();
    ApplyLook(true);
}

void Selectable::OnDisable()
{
    pressed_ = false;
    ApplyLook(true);
}

Color Selectable::StateColor() const
{
    if (!interactable_)
        return colors.disabledColor;
    if (pressed_)
    {
        // The pressed look follows the finger: off the control, it looks normal again.
        const EventSystem* events = EventSystem::Current();
        // Children count as the control. Without an event system the press counts as being over
        // it.
        if (!events || IsSelfOrChildOf(events->ObjectUnderPointer(pressingPointer_), &GetSceneObject()))
            return colors.pressedColor;
    }
    return colors.normalColor;
}

void Selectable::ApplyLook(bool instant)
{
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic)
        return;
    const Color target = IsActiveAndEnabled() ? StateColor() : colors.normalColor;
    // Restarting a fade already under way would reset its time every frame, and it would never
    // finish.
    if (target == fadeTo_ && !instant)
        return;
    fadeFrom_ = graphic->Tint();
    fadeTo_ = target;
    fadeTime_ = 0.0f;
    if (instant || colors.fadeDuration <= 0.0f)
    {
        // Marks the fade as finished, so Update leaves the tint alone.
        fadeTime_ = colors.fadeDuration;
        graphic->SetTint(target);
    }
}

void Selectable::Update()
{
    ApplyLook(false);
    Graphic* graphic = targetGraphic_.Get();
    // With a zero duration this returns too, which keeps the division below from dividing by zero.
    if (!graphic || fadeTime_ >= colors.fadeDuration)
        return;
    fadeTime_ += Time::UnscaledDeltaTime();
    graphic->SetTint(Mix(fadeFrom_, fadeTo_, Math::Clamp01(fadeTime_ / colors.fadeDuration)));
}

} // namespace Engine::UI
