/*
 * Keeps a toggle's value, its check graphic and its group in step. Clicks and both setters end in
 * Set, which updates the value and graphic before anyone is notified. Toggle and ToggleGroup call
 * each other, and each changes its own state first so that the calls back end.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/ToggleGroup.h"

namespace Engine::UI
{

void Toggle::SetIsOn(bool on)
{
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    Set(on, false);
}

void Toggle::Set(bool on, bool notify)
{
    if (on && group_)
    {
        // The group switches the others off first, and this one on.
        if (!isOn_)
        {
            // Set before the group is told, so a nested call finds the toggle already on. The
            // others raise their change to off before this one raises its change to on.
            isOn_ = true;
            ShowCheck();
            group_->NotifyToggleOn(*this, notify);
            if (notify)
                OnValueChanged.Raise(true);
        }
        return;
    }
    if (isOn_ == on)
        return;
    isOn_ = on;
    ShowCheck();
    if (notify)
        OnValueChanged.Raise(on);
}

void Toggle::SetCheckGraphic(Graphic* graphic)
{
    graphic_ = graphic;
    ShowCheck();
}

void Toggle::ShowCheck()
{
    if (Graphic* graphic = graphic_.Get())
        graphic->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    ToggleGroup* old = group_.Get();
    if (old == group)
        return;
    // Assigned before the group calls below, which would otherwise call SetGroup again to make
    // both sides agree.
    group_ = group;
    if (old)
        old->UnregisterToggle(*this);
    if (!group)
        return;
    group->RegisterToggle(*this);
    if (isOn_)
        group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEventData& eventData)
{
    // Consumes the click even when the toggle cannot react to it.
    eventData.Use();
    if (!IsInteractable() || !IsActiveAndEnabled())
        return;
    ToggleGroup* group = group_.Get();
    if (isOn_ && group && !group->allowSwitchOff)
        return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowCheck();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* group = group_.Get())
        group->UnregisterToggle(*this);
}

} // namespace Engine::UI
