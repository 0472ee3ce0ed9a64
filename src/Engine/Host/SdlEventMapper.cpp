/*
 * Translates one SDL event at a time into queued engine input, application pause and focus calls,
 * and a notice returned to the caller. Handle dispatches by event type, and the window, mouse
 * button and finger helpers do the work that needs state. The left button and real fingers draw
 * their engine ids from one shared pool, so a mouse drag and a touch never carry the same id at
 * once. Positions depend on the sizes last given to SetSizes; a Resized notice does not update
 * them by itself.
 */
#include "Engine/Host/SdlEventMapper.h"

#include "Engine/Core/Application.h"

#include <SDL2/SDL_touch.h>
#include <algorithm>

namespace Engine::Host
{

void SdlEventMapper::SetSizes(Vector2Int window, Vector2Int drawable)
{
    // Each side is at least 1, so FromWindow never divides by zero and the last pixel index in
    // FromNormalized never goes below 0.
    window_ = glm::max(window, Vector2Int(1));
    drawable_ = glm::max(drawable, Vector2Int(1));
}

// With a 400x300 window and an 800x600 drawable the scale is 2, so window point (10, 20) becomes
// (20, 599 - 40) = (20, 559). The result isn't clamped: a point outside the window maps outside
// the screen.
Vector2 SdlEventMapper::FromWindow(float x, float y) const
{
    // Pixel indices: the top row of the window is row height - 1.
    const Vector2 scale = Vector2(drawable_) / Vector2(window_);
    return {x * scale.x, static_cast<float>(drawable_.y - 1) - y * scale.y};
}

Vector2 SdlEventMapper::FromNormalized(float x, float y) const
{
    // The range 0 to 1 spans the first to the last pixel index. On a drawable 200 high, y = 0
    // gives 199 (top) and y = 1 gives 0 (bottom).
    const Vector2 last = Vector2(drawable_ - 1);
    return {std::clamp(x, 0.0f, 1.0f) * last.x, (1.0f - std::clamp(y, 0.0f, 1.0f)) * last.y};
}

// Returns the lowest free id, so ids stay small and are reused after release: with 0 and 2 taken
// the next is 1. The caller must erase the id from used_ when its touch ends.
int SdlEventMapper::Allocate()
{
    int id = 0;
    while (used_.contains(id))
        ++id;
    used_.insert(id);
    return id;
}

void SdlEventMapper::CancelTouches()
{
    // The cancels are queued before the maps are cleared, since the ids are read from them. Later
    // moves or releases of these fingers find no entry and queue no touch.
    if (mouseFinger_ >= 0)
        Input::QueueTouchCancel(mouseFinger_);
    for (const auto& [sdlId, id] : fingers_)
        Input::QueueTouchCancel(id);
    mouseFinger_ = -1;
    fingers_.clear();
    used_.clear();
}

SdlEventMapper::Notice SdlEventMapper::Handle(const SDL_Event& event)
{
    Notice notice = Notice::None;
    switch (event.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        notice = Notice::Quit;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        Application::NotifyPause(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        Application::NotifyPause(false);
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event.window, notice);
        break;
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events under this id. The finger events already cover
        // them, so letting these through would count one touch twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            break;
        {
            const Vector2 p =
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            Input::QueueMouseMove(p);
            // The pointer moves with or without a button; the mouse finger follows only while the
            // left button is down.
            if (mouseFinger_ >= 0)
                Input::QueueTouchMove(mouseFinger_, p);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID)
            HandleMouseButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID)
            Input::QueueScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // The mirror case: a finger SDL made from the mouse, which HandleMouseButton already
        // represents.
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            HandleFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key sends repeated key-down events; only the first press and the release are
        // queued.
        if (!event.key.repeat)
            if (const KeyCode key = MapKey(event.key.keysym.sym); key != KeyCode::None)
            {
                Input::QueueKey(key, event.type == SDL_KEYDOWN);
                // A desktop window has no back button and no close gesture of its own.
                if (key == KeyCode::Escape && event.type == SDL_KEYDOWN)
                    notice = Notice::Quit;
            }
        break;
    default:
        break;
    }
    return notice;
}

void SdlEventMapper::HandleWindow(const SDL_WindowEvent& event, Notice& notice)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::NotifyFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may happen outside the window and never arrive here, so open touches are
        // ended before the application hears of the focus change.
        CancelTouches();
        Application::NotifyFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        Application::NotifyPause(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        Application::NotifyPause(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        notice = Notice::Resized;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        notice = Notice::Quit;
        break;
    default:
        break;
    }
}

void SdlEventMapper::HandleMouseButton(const SDL_MouseButtonEvent& event)
{
    // Engine buttons: 0 left, 1 right, 2 middle.
    int button = -1;
    if (event.button == SDL_BUTTON_LEFT)
        button = 0;
    else if (event.button == SDL_BUTTON_RIGHT)
        button = 1;
    else if (event.button == SDL_BUTTON_MIDDLE)
        button = 2;
    if (button < 0)
        return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Vector2 p = FromWindow(static_cast<float>(event.x), static_cast<float>(event.y));
    // Queued before the button, so the press or release is preceded by its own position.
    Input::QueueMouseMove(p);
    Input::QueueMouseButton(button, down);
    if (button != 0)
        return;
    // A second press without a release keeps the current finger, and a release after CancelTouches
    // has no finger to lift.
    if (down && mouseFinger_ < 0)
    {
        mouseFinger_ = Allocate();
        Input::QueueTouchDown(mouseFinger_, p);
    }
    else if (!down && mouseFinger_ >= 0)
    {
        Input::QueueTouchUp(mouseFinger_, p);
        used_.erase(mouseFinger_);
        mouseFinger_ = -1;
    }
}

void SdlEventMapper::HandleFinger(const SDL_TouchFingerEvent& event)
{
    const Vector2 p = FromNormalized(event.x, event.y);
    const std::pair<SDL_TouchID, SDL_FingerID> key{event.touchId, event.fingerId};
    const auto found = fingers_.find(key);
    if (event.type == SDL_FINGERDOWN)
    {
        // A repeated down for a known finger is ignored; a new id would replace the old one in the
        // map and leave it marked as used.
        if (found != fingers_.end())
            return;
        const int id = Allocate();
        fingers_[key] = id;
        Input::QueueTouchDown(id, p);
        return;
    }
    if (found == fingers_.end())
        return; // a finger that went down before the window saw it
    if (event.type == SDL_FINGERMOTION)
    {
        Input::QueueTouchMove(found->second, p);
        return;
    }
    Input::QueueTouchUp(found->second, p);
    used_.erase(found->second);
    fingers_.erase(found);
}

KeyCode SdlEventMapper::MapKey(SDL_Keycode key)
{
    // These three ranges map by offset, so KeyCode must list its letters, digits and function keys
    // consecutively in the same order: SDLK_c is SDLK_a + 2 and gives A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key)
    {
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    // Keys without a mapping, the keypad ones among them, give None, which Handle drops.
    default:
        return KeyCode::None;
    }
}

} // namespace Engine::Host
