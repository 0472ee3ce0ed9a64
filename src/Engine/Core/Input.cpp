/*
 * Turns raw touch, mouse and key events into a per-frame snapshot that callers poll. The Queue
 * calls only append to a first-in, first-out queue; BeginFrame clears what belonged to the
 * previous frame, then feeds the queue through Apply, which updates the shared State that the
 * getters read. Apply refuses a second change of the same finger, button or key within one frame,
 * and a refused event stays at the front and holds back everything behind it. Queued input is
 * therefore visible at the next BeginFrame at the earliest.
 */
#include "Engine/Core/Input.h"

#include "Engine/Core/Time.h"

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>

namespace Engine
{
namespace
{
enum class EventKind
{
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseMove,
    MouseButton,
    Scroll,
    Key,
};

// One queued event: id is the finger, button or key code depending on kind, and for Scroll the
// position field carries the scroll delta.
struct RawEvent
{
    EventKind kind;
    int id = 0;
    Vector2 position{0.0f};
    bool down = false;
};

constexpr int MouseButtons = 3;
constexpr int Keys = static_cast<int>(KeyCode::Count);

// Held flags and the mouse position persist across frames, while the down and up flags and scroll
// are cleared by each BeginFrame.
struct State
{
    std::deque<RawEvent> queue;
    std::vector<Touch> touches;
    Vector2 mousePosition{0.0f};
    Vector2 scroll{0.0f};
    std::array<bool, MouseButtons> mouseHeld{};
    std::array<bool, MouseButtons> mouseDown{};
    std::array<bool, MouseButtons> mouseUp{};
    std::array<bool, Keys> keyHeld{};
    std::array<bool, Keys> keyDown{};
    std::array<bool, Keys> keyUp{};
};

State& S()
{
    static State state;
    return state;
}

// The returned pointer goes stale once the touch list grows or is erased from, so use it before
// either happens.
Touch* FindTouch(int fingerId)
{
    for (auto& touch : S().touches)
        if (touch.fingerId == fingerId)
            return &touch;
    return nullptr;
}

bool ValidButton(int button)
{
    return button >= 0 && button < MouseButtons;
}

// Applies one event; false when it must wait for the next frame because its finger, button
// or key already changed state in this one (a press and release in one frame stay visible).
bool Apply(const RawEvent& e, std::vector<int>& changedFingers,
           std::array<bool, MouseButtons>& changedButtons, std::array<bool, Keys>& changedKeys)
{
    State& s = S();
    const bool fingerChanged =
        std::find(changedFingers.begin(), changedFingers.end(), e.id) != changedFingers.end();
    switch (e.kind)
    {
    case EventKind::TouchDown:
        // A finger that ended in this frame and goes down again waits here; by the next frame
        // BeginFrame has erased the old touch, so the new one starts as Began.
        if (fingerChanged)
            return false;
        if (!FindTouch(e.id))
        {
            s.touches.push_back(
                {e.id, e.position, Vector2(0.0f), TouchPhase::Began, Time::UnscaledDeltaTime(), 1});
            changedFingers.push_back(e.id);
            return true;
        }
        // A repeated down of a finger that is already down is only a move.
        [[fallthrough]];
    case EventKind::TouchMove:
        if (Touch* touch = FindTouch(e.id);
            touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled)
        {
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
            // Began is kept even when the finger moves in its first frame, so the start stays
            // visible. Deltas add up over the frame: moves from x 10 to 14 and then to 17 give 7.
            if (touch->phase == TouchPhase::Stationary && touch->deltaPosition != Vector2(0.0f))
                touch->phase = TouchPhase::Moved;
        }
        return true;
    case EventKind::TouchUp:
    case EventKind::TouchCancel:
    {
        Touch* touch = FindTouch(e.id);
        if (!touch)
            return true;
        if (fingerChanged)
            return false;
        // The release point counts as a last move; a cancel carries no position, so the touch
        // keeps the one it had.
        if (e.kind == EventKind::TouchUp)
        {
            touch->deltaPosition += e.position - touch->position;
            touch->position = e.position;
        }
        touch->phase = e.kind == EventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        changedFingers.push_back(e.id);
        return true;
    }
    case EventKind::MouseMove:
        s.mousePosition = e.position;
        return true;
    case EventKind::MouseButton:
    {
        // Needs no range check, because QueueMouseButton queues only valid buttons.
        const auto b = static_cast<std::size_t>(e.id);
        if (changedButtons[b])
            return false;
        // An event that repeats the current state raises no edge and does not mark the button as
        // changed.
        if (s.mouseHeld[b] == e.down)
            return true;
        s.mouseHeld[b] = e.down;
        (e.down ? s.mouseDown : s.mouseUp)[b] = true;
        changedButtons[b] = true;
        return true;
    }
    case EventKind::Scroll:
        s.scroll += e.position;
        return true;
    case EventKind::Key:
    {
        const auto k = static_cast<std::size_t>(e.id);
        if (changedKeys[k])
            return false;
        if (s.keyHeld[k] == e.down)
            return true;
        s.keyHeld[k] = e.down;
        (e.down ? s.keyDown : s.keyUp)[k] = true;
        changedKeys[k] = true;
        return true;
    }
    }
    return true;
}

void Push(RawEvent e)
{
    S().queue.push_back(e);
}
} // namespace

int Input::TouchCount()
{
    return static_cast<int>(S().touches.size());
}

// The reference points into the live list, so BeginFrame or Reset can invalidate it.
const Touch& Input::GetTouch(int index)
{
    if (index < 0 || index >= TouchCount())
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " out of range");
    return S().touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches()
{
    return S().touches;
}
Vector2 Input::MousePosition()
{
    return S().mousePosition;
}
bool Input::GetMouseButton(int button)
{
    return ValidButton(button) && S().mouseHeld[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonDown(int button)
{
    return ValidButton(button) && S().mouseDown[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button)
{
    return ValidButton(button) && S().mouseUp[static_cast<std::size_t>(button)];
}
Vector2 Input::MouseScrollDelta()
{
    return S().scroll;
}
namespace
{
// A key code from outside (a cast number) may be anything.
bool ValidKey(KeyCode key)
{
    const int code = static_cast<int>(key);
    // None is excluded, and so is Count, which equals the size of the key arrays.
    return code > static_cast<int>(KeyCode::None) && code < Keys;
}
} // namespace

bool Input::GetKey(KeyCode key)
{
    return ValidKey(key) && S().keyHeld[static_cast<std::size_t>(key)];
}
bool Input::GetKeyDown(KeyCode key)
{
    return ValidKey(key) && S().keyDown[static_cast<std::size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key)
{
    return ValidKey(key) && S().keyUp[static_cast<std::size_t>(key)];
}

void Input::QueueTouchDown(int fingerId, Vector2 position)
{
    Push({EventKind::TouchDown, fingerId, position});
}
void Input::QueueTouchMove(int fingerId, Vector2 position)
{
    Push({EventKind::TouchMove, fingerId, position});
}
void Input::QueueTouchUp(int fingerId, Vector2 position)
{
    Push({EventKind::TouchUp, fingerId, position});
}
void Input::QueueTouchCancel(int fingerId)
{
    Push({EventKind::TouchCancel, fingerId, {}});
}
void Input::QueueMouseMove(Vector2 position)
{
    Push({EventKind::MouseMove, 0, position});
}

void Input::QueueMouseButton(int button, bool down)
{
    if (ValidButton(button))
        Push({EventKind::MouseButton, button, {}, down});
}

void Input::QueueScroll(Vector2 delta)
{
    Push({EventKind::Scroll, 0, delta});
}

void Input::QueueKey(KeyCode key, bool down)
{
    if (ValidKey(key))
        Push({EventKind::Key, static_cast<int>(key), {}, down});
}

// Also drops events still queued; held buttons and keys become false without an up edge.
void Input::Reset()
{
    S() = State{};
}

void Input::BeginFrame()
{
    State& s = S();
    // Finished touches must go before the loop below resets the phases, or they would come back as
    // Stationary.
    std::erase_if(s.touches, [](const Touch& t)
                  { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& touch : s.touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0.0f);
        touch.deltaTime = Time::UnscaledDeltaTime();
    }
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.scroll = Vector2(0.0f);

    std::vector<int> changedFingers;
    std::array<bool, MouseButtons> changedButtons{};
    std::array<bool, Keys> changedKeys{};
    while (!s.queue.empty())
    {
        // With a press and release of one key queued together, this frame applies the press and
        // stops at the release; the next frame clears the down flag and applies the release,
        // setting the up flag. Stopping instead of skipping ahead preserves arrival order.
        if (!Apply(s.queue.front(), changedFingers, changedButtons, changedKeys))
            break;
        s.queue.pop_front();
    }
}

} // namespace Engine
