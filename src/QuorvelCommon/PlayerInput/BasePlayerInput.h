#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Di/DiContainer.h"
#include "QuorvelCommon/PlayerInput/IPlayerInput.h"
#include "QuorvelCommon/PlayerInput/PlayerInputSettings.h"

namespace QuorvelCommon::PlayerInput
{

// The listener bookkeeping shared by the touch and mouse inputs; they decide when to push.
class BasePlayerInput : public IPlayerInput
{
public:
    BasePlayerInput();

    void Inject(Engine::Di::DiContainer& container);
    void Inject(const PlayerInputSettings& settings) { settings_ = settings; }

    void Subscribe(IInputListener& listener) override;
    void Subscribe(IHoldListener& listener) override;
    void Subscribe(IDragListener& listener) override;
    void Subscribe(IInputFinishedListener& listener) override;
    void Unsubscribe(IInputListener& listener) override;
    void Unsubscribe(IHoldListener& listener) override;
    void Unsubscribe(IDragListener& listener) override;
    void Unsubscribe(IInputFinishedListener& listener) override;

    void PushTouchEndEvent() { touchEndEvent.Raise(); }
    void PushDragEvent(Engine::Vector2 value) { dragEvent.Raise(value); }
    void PushHoldEvent(Engine::Vector2 value) { holdEvent.Raise(value); }

    Engine::Event<> touchEndEvent;
    Engine::Event<Engine::Vector2> dragEvent;
    Engine::Event<Engine::Vector2> holdEvent;

protected:
    const PlayerInputSettings& Settings() const { return settings_; }
    // Seconds since the scene that binds the input was loaded (the input is made with it).
    float Now() const;
    static Engine::Vector2 ScreenSize();

private:
    PlayerInputSettings settings_;
    float sceneStart_;
};

} // namespace QuorvelCommon::PlayerInput
