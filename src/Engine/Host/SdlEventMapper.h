#pragma once

#include "Engine/Core/Input.h"
#include "Engine/Core/Math.h"

#include <SDL2/SDL_events.h>
#include <map>
#include <set>
#include <utility>

namespace Engine::Host
{

// Turns SDL events into the engine's input and application notices. The left mouse button
// acts as one finger (press: Began, moving: Moved, held still: Stationary, release: Ended);
// SDL finger events become real touches; the duplicates SDL synthesises (mouse events from
// touches, touches from the mouse) are dropped. SDL's top-left, y-down window coordinates
// become screen pixels with the origin at the bottom-left and y up. Escape (pressed) and
// closing the window are a Quit notice.
class SdlEventMapper
{
public:
    enum class Notice
    {
        None,
        Quit,
        Resized,
    };

    // The window's size in SDL's window coordinates and its drawable size in pixels.
    void SetSizes(Vector2Int window, Vector2Int drawable);

    Notice Handle(const SDL_Event& event);

    // Cancels every finger that is down (the window lost focus mid-gesture).
    void CancelTouches();

    static KeyCode MapKey(SDL_Keycode key);

private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalized(float x, float y) const;
    int Allocate();
    void HandleWindow(const SDL_WindowEvent& event, Notice& notice);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);

    Vector2Int window_{1, 1};
    Vector2Int drawable_{1, 1};
    int mouseFinger_ = -1; // finger id of the pressed left button, -1 when up
    // (touch device, SDL finger) to engine finger id: finger ids are only unique per device.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    std::set<int> used_;
};

} // namespace Engine::Host
