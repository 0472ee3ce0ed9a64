#pragma once

#include "Engine/Animation/AnimationEventReceiver.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Game::Units
{

// Sits next to the shoe model's animator and receives the end events of the repair animations
// ("FixPartComplete", "FixSoleComplete").
class AnimationsCallbacks : public Engine::Component, public Engine::AnimationEventReceiver
{
public:
    AnimationsCallbacks();

    Engine::Event<> FixPartActionComplete;
    Engine::Event<> FixSoleActionComplete;

    void FixPartComplete();
    void FixSoleComplete();
};

} // namespace Game::Units
