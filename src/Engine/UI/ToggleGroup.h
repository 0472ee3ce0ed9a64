#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine::UI
{

class Toggle;

// Makes its toggles exclusive: switching one on switches the others off. Without
// allowSwitchOff the one that is on cannot be switched off by a click.
class ToggleGroup : public Component
{
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Switches the given toggle on and every other toggle of the group off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void SetAllTogglesOff(bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;

    void OnDestroy() override;

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace Engine::UI
