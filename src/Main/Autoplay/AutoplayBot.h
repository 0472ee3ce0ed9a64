#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace Game::Level
{
class LevelController;
}
namespace UI::Hud
{
class HudView;
}
namespace UI::Windows
{
class WindowsController;
}

namespace Autoplay
{

// Plays the repair loop through the touch input only, as a finger would: it looks at the
// current step, plans a gesture over what the camera shows (the tear, the sole, the shoe's
// projected area) and feeds it frame by frame. Logs every completed stage
// ("stage: CLASS seconds=S", game seconds) and, after `shoes` finished shoes,
// "autoplay: shoes=N frames=F" and ends the run; a stage running longer than 120 game seconds
// ends the run with "autoplay: stuck in CLASS/STEP" and exit code 1. With `victory`, after each
// shoe it presses the game screen's victory button, claims in the victory window and logs the
// HUD's coins ("hud: coins=N").
class AutoplayBot : public Engine::Component
{
public:
    static constexpr float StuckSeconds = 120.0f;
    // A finger's sweep over the shoe: speed per frame and the distance between its rows, as
    // shares of the screen's height (16 and 45 pixels on a 960-pixel screen).
    static constexpr float SweepShare = 1.0f / 60.0f;
    static constexpr float RowShare = 0.047f;
    static constexpr int ThinkFrames = 50;

    std::optional<int> shoes;
    // Resolves the level loop once the Game scene is up; null while it is not.
    std::function<Game::Level::LevelController*()> findLevel;
    bool victory = false;
    // The Ui scene's window stack and HUD; null while it is not up.
    std::function<UI::Windows::WindowsController*()> findWindows;
    std::function<UI::Hud::HudView*()> findHud;

    void Update() override;

private:
    enum class Kind
    {
        Down,
        Move,
        Up,
        Wait,
    };
    struct Action
    {
        Kind kind;
        Engine::Vector2 position{0.0f};
    };

    void Attach(Game::Level::LevelController& level);
    void Track();
    void Plan();
    void Feed();
    void Finish(const std::string& line, int exitCode);
    void FinishShoes();
    // The victory round after a shoe; false when it has nothing to do now.
    bool PlanVictory();
    void Tap(Engine::Vector2 at, int waitFrames);
    void Swipe(Engine::Vector2 from, Engine::Vector2 to, int frames);
    void Sweep(const Engine::Rect& area);
    std::optional<Engine::Rect> ScreenRectOfTear() const;
    std::optional<Engine::Rect> ScreenRectOfBody() const;

    Game::Level::LevelController* level_ = nullptr;
    std::deque<Action> script_;
    std::string planFor_;
    bool fingerDown_ = false;
    Engine::Vector2 fingerAt_{0.0f};
    const void* trackedState_ = nullptr;
    std::string trackedName_;
    float trackedSince_ = 0.0f;
    float idleSince_ = 0.0f;
    int finishedShoes_ = 0;
    bool done_ = false;
    bool victoryDue_ = false;
    bool claimed_ = false;
};

} // namespace Autoplay
