/*
 * Walks the frame's touches once per tick and turns their phases into events. Began clears the
 * slot, Moved and Stationary update its position, and Ended decides whether the touch was also a
 * tap. The slot carries the last position and the flags from tick to tick, so the order of the
 * calls in Tick matters.
 */
#include "Cobbler/Game/Input/GameInputController.h"

#include "Engine/UI/EventSystem.h"

#include <algorithm>

namespace Game::Input
{
namespace
{
Engine::Vector3 Flat(Engine::Vector2 point)
{
    return {point.x, point.y, 0.0f};
}
} // namespace

void GameInputController::Initialize()
{
    // Written once here; Reset leaves touchIdx alone.
    for (int i = 0; i < SlotCount; ++i)
        touches_[static_cast<std::size_t>(i)].touchIdx = i;
}

void GameInputController::Tick()
{
    const Engine::UI::EventSystem* eventSystem = Engine::UI::EventSystem::Current();
    const int count = std::min(Engine::Input::TouchCount(), SlotCount);
    if (!eventSystem || count == 0)
        return;
    for (int i = 0; i < count; ++i)
    {
        const Engine::Touch& touch = Engine::Input::GetTouch(i);
        TouchData& slot = touches_[static_cast<std::size_t>(i)];
        const bool isOverUI = eventSystem->IsPointerOverGameObject(touch.fingerId);
        switch (touch.phase)
        {
        case Engine::TouchPhase::Began:
            // One start point serves all slots, so the finger that landed last sets it.
            lmbMobileHoldStartPos_ = Flat(touch.position);
            TouchStarted(slot, touch, isOverUI);
            break;
        case Engine::TouchPhase::Moved:
            // Raised before TouchSwiped overwrites slot.position, so the first argument is still
            // the position before this move. wasMoved is set afterwards, which limits the event to
            // one per touch.
            if (!slot.wasMoved)
                OnSwipeStarted.Raise(Flat(slot.position), Flat(touch.position));
            slot.wasMoved = true;
            TouchSwiped(slot, touch);
            TouchMoved(slot, touch, isOverUI);
            break;
        case Engine::TouchPhase::Stationary:
            TouchStationary(slot, touch);
            break;
        case Engine::TouchPhase::Ended:
            if (slot.wasMoved)
                OnSwipeFinished.Raise(Flat(slot.position), Flat(touch.position));
            TouchEnded(slot, touch, isOverUI);
            break;
        // Raises nothing; the slot keeps its old values until the next Began resets it.
        case Engine::TouchPhase::Canceled:
            break;
        }
    }
}

void GameInputController::SimulateTouch()
{
    OnTap.Raise(Flat(Engine::Input::MousePosition()));
}

void GameInputController::TouchStarted(TouchData& slot, const Engine::Touch& touch, bool isOverUI)
{
    // Reset clears wasOverUI, so it has to run before the flag is set.
    slot.Reset();
    slot.position = touch.position;
    slot.wasOverUI = isOverUI;
    OnTouchStarted.Raise(slot);
}

void GameInputController::TouchSwiped(TouchData& slot, const Engine::Touch& touch)
{
    slot.position = touch.position;
    OnSwipeInProgress.Raise(lmbMobileHoldStartPos_, Flat(touch.position));
}

void GameInputController::TouchMoved(TouchData& slot, const Engine::Touch& touch, bool isOverUI)
{
    if (isOverUI)
        return;
    slot.position = touch.position;
    OnTouchHeld.Raise(slot);
}

void GameInputController::TouchStationary(TouchData& slot, const Engine::Touch& touch)
{
    slot.position = touch.position;
    OnTouchHeld.Raise(slot);
}

void GameInputController::TouchEnded(TouchData& slot, const Engine::Touch& touch, bool isOverUI)
{
    slot.wasOverUI = slot.wasOverUI || isOverUI;
    const Engine::Vector2 offset = slot.position - touch.position;
    // A touch that never moved is a tap. One that moved is a tap if it ended within 10 pixels of
    // its last stored position: an offset of (6, 8) gives 100 and passes, (7, 8) gives 113 and
    // does not.
    if (!slot.wasMoved || glm::dot(offset, offset) <= MaxTapSqrOffset)
        OnTap.Raise(Flat(slot.position));
    OnTouchFinished.Raise(slot);
}

} // namespace Game::Input
