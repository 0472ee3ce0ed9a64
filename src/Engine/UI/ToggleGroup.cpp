/*
 * Keeps the membership list and switches the other members off when one goes on. Membership lives
 * on both sides, so registering and unregistering go through Toggle::SetGroup until both agree.
 * Loops that change toggles walk the copy from Toggles(), as callbacks and SetGroup may alter the
 * list meanwhile.
 */
#include "Engine/UI/ToggleGroup.h"

#include "Engine/UI/Toggle.h"

#include <algorithm>

namespace Engine::UI
{

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    // Registering from either side gives the same result: the toggle knows its group.
    if (toggle.Group() != this)
    {
        toggle.SetGroup(this);
        return;
    }
    for (const auto& t : toggles_)
        if (t.Get() == &toggle)
            return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    // Entries whose toggle no longer exists are cleared out on the way.
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
    if (toggle.Group() == this)
        toggle.SetGroup(nullptr);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    for (Toggle* other : Toggles())
    {
        if (other == &toggle)
            continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
    // Already true when Toggle::Set makes the call; a direct call switches the toggle on here,
    // after the others are off.
    if (!toggle.IsOn())
    {
        if (sendCallback)
            toggle.SetIsOn(true);
        else
            toggle.SetIsOnWithoutNotify(true);
    }
}

// Does not consult allowSwitchOff, which holds back clicks only.
void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    for (Toggle* toggle : Toggles())
    {
        if (sendCallback)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (Toggle* toggle : Toggles())
        if (toggle->IsOn())
            on.push_back(toggle);
    return on;
}

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> live;
    for (const auto& t : toggles_)
        if (Toggle* toggle = t.Get())
            live.push_back(toggle);
    return live;
}

void ToggleGroup::OnDestroy()
{
    // SetGroup calls UnregisterToggle, which erases from toggles_, so iterating over the list
    // itself would break.
    for (Toggle* toggle : Toggles())
        if (toggle->Group() == this)
            toggle->SetGroup(nullptr);
}

} // namespace Engine::UI
