#pragma once

#include "Engine/Animation/AnimationEventReceiver.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine
{
class Animator;
}

namespace Game::Units
{

// The stitching needle: the "NeedleFix" trigger starts its animation, whose end event
// ("NeedleFixPartComplete", on this object next to the animator) raises the completion action.
class NeedleView : public Engine::Component, public Engine::AnimationEventReceiver
{
public:
    static constexpr const char* NeedleFixTrigger = "NeedleFix";

    NeedleView();

    Engine::Animator* animator = nullptr;
    Engine::SceneObject* needle = nullptr;
    Engine::Event<> NeedleFixPartCompleteAction;

    void Awake() override;

    void ShowNeedle(bool show);
    void NeedleFixParts();
    void NeedleFixPartComplete();

private:
    int needleFixPartTriggerId_ = 0;
};

} // namespace Game::Units
