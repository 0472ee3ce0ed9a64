/*
 * Hands made-up SDL events to SdlEventMapper and reads the outcome through Input and Application.
 * Touches, mouse buttons and keys are queued by Handle and appear after the next runtime step,
 * while focus and pause change at once. Things the host must act on, such as quitting or a resize,
 * come back as the return value of Handle. The tests mostly go through Frame, which handles a
 * batch of events and then steps once.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Host/SdlEventMapper.h"

#include <SDL2/SDL_touch.h>
#include <gtest/gtest.h>

namespace
{
using namespace Engine;
using Engine::Host::SdlEventMapper;

// SDL_Event is a union, so motion and button events fill different members. Passing
// SDL_TOUCH_MOUSEID as `which` marks a mouse event that SDL made up from a finger.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION)
    {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    }
    else
    {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1 with y pointing down, unlike the mouse,
// which uses window points. The device matters because it is part of a finger's identity.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Window(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class SdlEventMapperTest : public ::testing::Test
{
protected:
    // A window of 100x200 points shown at twice the pixel density.
    void SetUp() override { mapper_.SetSizes({100, 200}, {200, 400}); }

    // The events of one call share a frame, and an empty list lets a frame pass without input.
    void Frame(std::initializer_list<SDL_Event> events)
    {
        for (const SDL_Event& e : events)
            mapper_.Handle(e);
        runtime_.Step(1.0f / 60.0f);
    }

    // Declared before mapper_, so it is built first and destroyed last.
    Runtime runtime_;
    SdlEventMapper mapper_;
};

TEST_F(SdlEventMapperTest, TheLeftButtonIsOneFingerInBottomLeftPixels)
{
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 0)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // x is 10 * 2 = 20. y is flipped from the last pixel row: 399 - 0 * 2 = 399.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 399)); // the top row is the highest
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Frame({});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Frame({Mouse(SDL_MOUSEMOTION, 30, 100)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(60, 199));
    // The new position is (30 * 2, 399 - 100 * 2) = (60, 199), so from (20, 399) the finger moved
    // by (40, -200).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(40, -200));
    EXPECT_EQ(Input::MousePosition(), Vector2(60, 199));

    Frame({Mouse(SDL_MOUSEBUTTONUP, 30, 199)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The lowest window point, 199, gives 399 - 398 = 1 and not 0, because a point spans two
    // pixels.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(60, 1));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // Moving without a button and other buttons are mouse only.
    Frame({Mouse(SDL_MOUSEMOTION, 5, 5), Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(SdlEventMapperTest, FingersBecomeTouchesAndSdlDuplicatesAreDropped)
{
    Frame({
        Finger(SDL_FINGERDOWN, 1001, 0.0f, 1.0f),
        Mouse(SDL_MOUSEBUTTONDOWN, 0, 199, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), // synthesised from the finger
        Finger(SDL_FINGERDOWN, 1002, 1.0f, 0.0f),
    });
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, 0));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // A fraction of 1 lands on the last pixel, 199 of 200 and 399 of 400, not one past it.
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(199, 399));
    // If the synthesised press had been let through, the left button would read as held here.
    EXPECT_FALSE(Input::GetMouseButton(0));

    Frame({Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 1002, 0.5f, 0.5f)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);

    // The freed id is reused; the mouse's synthetic finger is ignored; a real mouse press takes
    // the next free id while a finger holds the first.
    Frame({Finger(SDL_FINGERDOWN, 1003, 0.2f, 0.2f), Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
           Mouse(SDL_MOUSEBUTTONDOWN, 50, 50)});
    // Finger 1002 is still down from before, so only the touches that began in this frame are
    // collected.
    std::vector<int> ids;
    for (const Touch& t : Input::Touches())
        if (t.phase == TouchPhase::Began)
            ids.push_back(t.fingerId);
    // Finger 1003 gets the freed 0, 1 is still held by 1002, and the mouse gets 2. With 1002 that
    // makes three touches.
    EXPECT_EQ(ids, (std::vector<int>{0, 2}));
    EXPECT_EQ(Input::TouchCount(), 3);

    // Finger ids are only unique per device: the same id on a second screen is another finger.
    Frame({Finger(SDL_FINGERDOWN, 1002, 0.9f, 0.9f, 8)});
    ASSERT_EQ(Input::TouchCount(), 4);
    EXPECT_EQ(Input::GetTouch(3).fingerId, 3);
    Frame({Finger(SDL_FINGERUP, 1002, 0.9f, 0.9f, 8)});
    // The release on device 8 may end id 3 alone. Finger 1002 on the first device shares the SDL
    // id but keeps id 1.
    for (const Touch& t : Input::Touches())
        EXPECT_EQ(t.phase == TouchPhase::Ended, t.fingerId == 3) << t.fingerId;
}

TEST_F(SdlEventMapperTest, WindowEventsBecomeApplicationNotices)
{
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
    ASSERT_EQ(Input::TouchCount(), 2);

    mapper_.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // Checked before the step on purpose: the focus flag must not wait for a frame, whereas the
    // cancelled touches do.
    EXPECT_FALSE(Application::IsFocused());
    runtime_.Step(1.0f / 60.0f);
    for (const Touch& t : Input::Touches())
        EXPECT_EQ(t.phase, TouchPhase::Canceled); // a gesture cannot survive losing focus

    mapper_.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(Application::IsPaused());
    mapper_.Handle(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(Application::IsPaused());
    mapper_.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Application::IsFocused());

    EXPECT_EQ(mapper_.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED)), SdlEventMapper::Notice::Resized);
    EXPECT_EQ(mapper_.Handle(Window(SDL_WINDOWEVENT_CLOSE)), SdlEventMapper::Notice::Quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(mapper_.Handle(quit), SdlEventMapper::Notice::Quit);

    // After a cancel, the old SDL fingers are unknown: their moves and releases are ignored.
    Frame({Finger(SDL_FINGERUP, 5, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONUP, 10, 10)});
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlEventMapperTest, KeysMapRepeatsAreIgnoredAndEscapeQuits)
{
    // Both ends of the letter, digit and function key ranges are checked, and Caps Lock stands for
    // keys without a counterpart, which map to None.
    const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},      {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},         {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (const auto& [sdl, engine] : keys)
        EXPECT_EQ(SdlEventMapper::MapKey(sdl), engine) << sdl;

    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_r;
    EXPECT_EQ(mapper_.Handle(down), SdlEventMapper::Notice::None);
    runtime_.Step(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::R));
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    SDL_Event repeat = down;
    repeat.key.repeat = 1;
    // The order matters: the repeat comes after the release, so if it counted as a press, R would
    // read as held again.
    Frame({up, repeat});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::R));
    EXPECT_FALSE(Input::GetKey(KeyCode::R));

    SDL_Event escape = down;
    // Escape asks to quit when pressed. Its release must report nothing, or one keystroke would
    // ask twice.
    escape.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_EQ(mapper_.Handle(escape), SdlEventMapper::Notice::Quit);
    escape.type = SDL_KEYUP;
    EXPECT_EQ(mapper_.Handle(escape), SdlEventMapper::Notice::None);
}

} // namespace
