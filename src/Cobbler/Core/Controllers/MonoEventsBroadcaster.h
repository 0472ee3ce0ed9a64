#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Core::Controllers
{

// Relays the application's focus and pause notices to services that are not components.
// Lives on an object that survives scene changes.
class MonoEventsBroadcaster : public Engine::Component
{
public:
    // true when the application gains focus, false when it loses it.
    Engine::Event<bool> ApplicationFocus;
    // true when paused, false when resumed.
    Engine::Event<bool> ApplicationPause;

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override { ApplicationFocus.Raise(hasFocus); }
    void OnApplicationPause(bool paused) override { ApplicationPause.Raise(paused); }
};

} // namespace Core::Controllers
