#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI
{

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it (within a group: switches it on and the others off;
// a group that does not allow switching off keeps its one toggle on). The check graphic is
// enabled exactly while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    ToggleGroup* Group() const { return group_.Get(); }
    // Joins the group (null leaves any group); joining while on may switch the others off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowCheck();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

} // namespace Engine::UI
