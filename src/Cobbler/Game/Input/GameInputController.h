#pragma once

#include "Cobbler/Game/Input/TouchData.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Input.h"
#include "Engine/Di/IDisposable.h"
#include "Engine/Di/IInitializable.h"
#include "Engine/Di/ITickable.h"

#include <array>

namespace Game::Input
{

// Turns the frame's raw touches into the game's gestures. Slots follow a touch's index in the
// frame's touch list, not its finger; touches beyond the tenth are ignored.
class GameInputController : public Engine::Di::IInitializable,
                            public Engine::Di::ITickable,
                            public Engine::Di::IDisposable
{
public:
    static constexpr float MaxTapSqrOffset = 100.0f;
    static constexpr int SlotCount = 10;

    Engine::Event<Engine::Vector3> OnTap;
    Engine::Event<TouchData> OnTouchStarted;
    Engine::Event<TouchData> OnTouchHeld;
    Engine::Event<TouchData> OnTouchFinished;
    Engine::Event<Engine::Vector3, Engine::Vector3> OnSwipeStarted;
    Engine::Event<Engine::Vector3, Engine::Vector3> OnSwipeFinished;
    Engine::Event<Engine::Vector3, Engine::Vector3> OnSwipeInProgress;

    void Initialize() override;
    void Tick() override;
    void Dispose() override {}

    // A desktop substitute: a tap at the mouse position.
    void SimulateTouch();

    const TouchData& Slot(int index) const { return touches_.at(static_cast<std::size_t>(index)); }

private:
    void TouchStarted(TouchData& slot, const Engine::Touch& touch, bool isOverUI);
    void TouchSwiped(TouchData& slot, const Engine::Touch& touch);
    void TouchMoved(TouchData& slot, const Engine::Touch& touch, bool isOverUI);
    void TouchStationary(TouchData& slot, const Engine::Touch& touch);
    void TouchEnded(TouchData& slot, const Engine::Touch& touch, bool isOverUI);

    Engine::Vector3 lmbMobileHoldStartPos_{0.0f};
    std::array<TouchData, SlotCount> touches_{};
};

} // namespace Game::Input
