/*
 * Drives the game by queueing touch events for one finger, playing one scripted action per frame.
 * Each Update finds the level if needed, lets Track log stage times and end a run that takes too
 * long, has Plan refill the script once it is empty, and has Feed play its front action. Plan
 * picks a gesture from the class name of the current step and, for tears and painting, places it
 * on colliders projected to the screen. planFor_ ties the script to its step, so Feed can drop it
 * when the step changes under a pressed finger.
 */
#include "Main/Autoplay/AutoplayBot.h"

#include "Cobbler/FixSegments/FixSegment.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Cobbler/Game/Units/ShoeView.h"
#include "Cobbler/UI/GameScreen/GameScreenWindowController.h"
#include "Cobbler/UI/Hud/HudView.h"
#include "Cobbler/UI/Windows/WindowsController/WindowsController.h"
#include "Cobbler/Windows/VictoryWindow/VictoryWindowController.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Autoplay
{
namespace
{
constexpr int Finger = 7;

// typeid on a reference to a polymorphic object names its run-time class, so a FixSegment& yields
// the concrete step. The part after the last "::" is kept, so A::B becomes B. Plan compares these
// names as strings, so renaming a step class breaks the match.
template <class T> std::string ClassName(const T& object)
{
    const std::string name = Engine::TypeName(typeid(object));
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

using State = Game::Units::ShoeController::ShoeState;

// The state whose meter a colouring step waits on.
std::optional<State> PaintedState(const std::string& step)
{
    if (step == "PaintShoeWithFoam")
        return State::Foam;
    if (step == "PaintShoeWithWater")
        return State::Water;
    if (step == "PaintShoeWithSpray")
        return State::Paint;
    return std::nullopt;
}

// The screen rectangle of world bounds, clipped to the screen.
std::optional<Engine::Rect> Project(const Engine::Bounds& bounds)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return std::nullopt;
    Engine::Vector2 min(1e9f);
    Engine::Vector2 max(-1e9f);
    // Bits 0, 1 and 2 of the corner number pick the side on x, y and z: corner 5 is +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner)
    {
        const Engine::Vector3 offset((corner & 1 ? 0.5f : -0.5f), (corner & 2 ? 0.5f : -0.5f),
                                     (corner & 4 ? 0.5f : -0.5f));
        const Engine::Vector3 screen = camera->WorldToScreenPoint(bounds.center + offset * bounds.size);
        min = glm::min(min, Engine::Vector2(screen));
        max = glm::max(max, Engine::Vector2(screen));
    }
    const Engine::Vector2 size(static_cast<float>(Engine::Screen::Width()),
                               static_cast<float>(Engine::Screen::Height()));
    // A box wholly off one side collapses here and is rejected below: on a screen 1080 pixels
    // wide, x from 1100 to 1300 clamps to 1079 at both ends.
    min = glm::clamp(min, Engine::Vector2(0.0f), size - 1.0f);
    max = glm::clamp(max, Engine::Vector2(0.0f), size - 1.0f);
    if (max.x <= min.x || max.y <= min.y)
        return std::nullopt;
    return Engine::Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

std::optional<Engine::Bounds> Union(const std::vector<Engine::Collider*>& colliders)
{
    std::optional<Engine::Bounds> all;
    for (const Engine::Collider* collider : colliders)
    {
        const Engine::Bounds b = collider->WorldBounds();
        if (!all)
            all = b;
        else
        {
            all->Encapsulate(b.Min());
            all->Encapsulate(b.Max());
        }
    }
    return all;
}
} // namespace

void AutoplayBot::Update()
{
    if (done_)
        return;
    if (!level_)
    {
        if (Game::Level::LevelController* level = findLevel ? findLevel() : nullptr)
            Attach(*level);
        else
            return;
    }
    Track();
    if (done_)
        return;
    if (script_.empty())
        Plan();
    Feed();
}

void AutoplayBot::Attach(Game::Level::LevelController& level)
{
    level_ = &level;
    idleSince_ = Engine::Time::TimeSinceStart();
    level.GameRestartedAction.Add(
        [this]
        {
            // A restart closes the stage here; with the name cleared, Track won't log it a second
            // time.
            if (!trackedName_.empty())
                Engine::Log::Info("stage: " + trackedName_ + " seconds=" +
                                  std::to_string(Engine::Time::TimeSinceStart() - trackedSince_));
            trackedState_ = nullptr;
            trackedName_.clear();
            idleSince_ = Engine::Time::TimeSinceStart();
            ++finishedShoes_;
            victoryDue_ = victory;
            // With a victory round due, the run ends from PlanVictory instead, after the coins are
            // logged.
            if (shoes && finishedShoes_ >= *shoes && !victoryDue_)
                FinishShoes();
        });
}

void AutoplayBot::FinishShoes()
{
    Finish("autoplay: shoes=" + std::to_string(finishedShoes_) +
               " frames=" + std::to_string(Engine::Time::FrameCount()),
           0);
}

// Two clocks feed the stuck check: trackedSince_ once the state has a segment, idleSince_ before
// that. A state without a segment thus counts against the limit too, from the moment it appeared.
// The limit itself still passes: a stage begun at second 30 fails only after second 150.
void AutoplayBot::Track()
{
    const float now = Engine::Time::TimeSinceStart();
    const FixStates::FixState* state = level_->CurrentState();
    if (state != trackedState_)
    {
        if (!trackedName_.empty())
            Engine::Log::Info("stage: " + trackedName_ + " seconds=" + std::to_string(now - trackedSince_));
        trackedState_ = state;
        trackedName_.clear();
        idleSince_ = now;
    }
    if (state && state->CurrentSegment() && trackedName_.empty())
    {
        trackedName_ = ClassName(*state);
        trackedSince_ = now;
    }
    const bool running = !trackedName_.empty();
    if (now - (running ? trackedSince_ : idleSince_) <= StuckSeconds)
        return;
    const std::string stage = state ? ClassName(*state) : std::string("LevelController");
    const std::string step = state && state->CurrentSegment() ? ClassName(*state->CurrentSegment()) : "none";
    Finish("autoplay: stuck in " + stage + "/" + step, 1);
}

void AutoplayBot::Finish(const std::string& line, int exitCode)
{
    done_ = true;
    if (fingerDown_)
        Engine::Input::QueueTouchUp(Finger, fingerAt_);
    (exitCode == 0 ? Engine::Log::Info : Engine::Log::Error)(line);
    Engine::Application::Quit(exitCode);
}

void AutoplayBot::Plan()
{
    const FixStates::FixState* state = level_->CurrentState();
    const FixSegments::FixSegment* segment = state ? state->CurrentSegment() : nullptr;
    const Engine::Vector2 screen(static_cast<float>(Engine::Screen::Width()),
                                 static_cast<float>(Engine::Screen::Height()));
    const Engine::Vector2 centre = screen * 0.5f;
    if (victoryDue_ && PlanVictory())
        return;
    if (!segment)
    {
        // The main screen waits for a tap on the field to start the shoe.
        planFor_.clear();
        // Twenty idle frames give the tap time to take effect before another is planned. The empty
        // planFor_ matches Feed's empty step name, so the tap is not cut short while no step is
        // running.
        Tap(centre, 20);
        return;
    }
    const std::string step = ClassName(*segment);
    if (step != planFor_)
    {
        // A player takes a moment to read a new step before acting.
        planFor_ = step;
        // Filling the script postpones the gesture: after 50 frames Plan runs again, finds
        // planFor_ equal to the step and goes on below.
        for (int i = 0; i < ThinkFrames; ++i)
            script_.push_back({Kind::Wait});
        return;
    }
    if (step == "ConnectShoePartsAction" || step == "FixWithNeedleAction")
    {
        if (const auto tear = ScreenRectOfTear())
        {
            const Engine::Vector2 middle = tear->Center();
            // The gesture needs more than 100 pixels on the tear, whatever the screen's size.
            const float half = std::max(
                std::min(0.4f * tear->width, 0.094f * static_cast<float>(Engine::Screen::Height())), 60.0f);
            // With a tear 300 pixels wide on a screen 1920 high, half is min(120, 180.48) = 120, a
            // swipe of 240 pixels. A tear of 100 pixels would give 40, so the floor of 60 makes
            // the swipe 120.
            Swipe(middle - Engine::Vector2(half, 0.0f), middle + Engine::Vector2(half, 0.0f), 10);
        }
        script_.push_back({Kind::Wait});
    }
    else if (step == "FixWithGlue")
    {
        // Hold still until the glue has run its path; the step change lifts the finger.
        if (!fingerDown_)
            script_.push_back({Kind::Down, centre});
        // Each plan adds one more wait while the finger stays down; Feed lifts it once the step's
        // name differs from planFor_.
        script_.push_back({Kind::Wait});
    }
    else if (step == "FixSoleWithAction")
    {
        // The gesture needs more than 200 pixels up, whatever the screen's size.
        const Engine::Vector2 from(centre.x, 0.25f * screen.y);
        // At 600 pixels high, 0.33 gives 198, so 260 is used. The cap of 0.7, from a start at 25%
        // of the height, keeps the end at 95% or lower.
        const float rise = std::min(std::max(0.33f * screen.y, 260.0f), 0.7f * screen.y);
        Swipe(from, from + Engine::Vector2(0.0f, rise), 14);
    }
    else if (PaintedState(step))
    {
        // One sweep may not fill the meter; Plan comes back here and sweeps again for as long as
        // the step lasts.
        if (const auto body = ScreenRectOfBody())
            Sweep(*body);
        else
            script_.push_back({Kind::Wait});
    }
    else if (step == "TapToRestart")
        Tap(centre, 30);
    else
        script_.push_back({Kind::Wait});
}

// Each call looks at the top window and does the next part of the round: press the victory button,
// claim, then, back on the game screen, log the coins and clear victoryDue_. claimed_ tells the
// two visits to the game screen apart. False lets Plan go on with the normal step; true means the
// script holds this round's action.
bool AutoplayBot::PlanVictory()
{
    UI::Windows::WindowsController* windows = findWindows ? findWindows() : nullptr;
    UI::Windows::IWindowController* top = windows ? windows->Top() : nullptr;
    const auto centreOf = [](const Engine::UI::Button& button)
    {
        return Engine::UI::RectTransformUtility::ScreenRect(*button.GetSceneObject().GetRectTransform())
            .Center();
    };
    if (auto* game = dynamic_cast<UI::GameScreen::GameScreenWindowController*>(top))
    {
        if (claimed_)
        {
            // Back on the game screen with the reward paid.
            UI::Hud::HudView* hud = findHud ? findHud() : nullptr;
            const auto* widget = hud ? hud->resourceWidgetView.Get() : nullptr;
            Engine::Log::Info("hud: coins=" +
                              (widget && widget->label ? widget->label->GetText() : std::string("?")));
            claimed_ = false;
            victoryDue_ = false;
            if (shoes && finishedShoes_ >= *shoes)
                FinishShoes();
            return false;
        }
        if (!game->WindowView().victoryButton)
            return false;
        Tap(centreOf(*game->WindowView().victoryButton), 30);
        return true;
    }
    if (auto* window = dynamic_cast<Windows::VictoryWindow::VictoryWindowController*>(top))
    {
        const Engine::UI::Button* claim = window->WindowView().claimButton.Get();
        if (claim && claim->IsInteractable() && !claimed_)
        {
            claimed_ = true;
            Tap(centreOf(*claim), 30);
        }
        else if (claim && claim->IsInteractable())
        {
            // The ad paid nothing: take the plain reward with a tap beside the card.
            Tap({0.5f * static_cast<float>(Engine::Screen::Width()),
                 0.05f * static_cast<float>(Engine::Screen::Height())},
                30);
        }
        else
            script_.push_back({Kind::Wait});
        // Also true while only waiting, which keeps Plan from tapping the field behind the window.
        return true;
    }
    return false;
}

void AutoplayBot::Feed()
{
    // A finger left down from a step that has ended (the glue hold) is lifted first.
    const FixStates::FixState* state = level_->CurrentState();
    const FixSegments::FixSegment* segment = state ? state->CurrentSegment() : nullptr;
    const std::string step = segment ? ClassName(*segment) : std::string();
    // Checked only while the finger is down. The rest of the script belonged to the ended step, so
    // it is replaced by a lift at the finger's last position.
    if (fingerDown_ && step != planFor_)
    {
        script_.clear();
        script_.push_back({Kind::Up, fingerAt_});
    }
    if (script_.empty())
        return;
    const Action action = script_.front();
    script_.pop_front();
    switch (action.kind)
    {
    case Kind::Down:
        fingerAt_ = action.position;
        Engine::Input::QueueTouchDown(Finger, action.position);
        fingerDown_ = true;
        break;
    case Kind::Move:
        fingerAt_ = action.position;
        Engine::Input::QueueTouchMove(Finger, action.position);
        break;
    case Kind::Up:
        Engine::Input::QueueTouchUp(Finger, action.position);
        fingerDown_ = false;
        break;
    case Kind::Wait:
        break;
    }
}

void AutoplayBot::Tap(Engine::Vector2 at, int waitFrames)
{
    script_.push_back({Kind::Down, at});
    script_.push_back({Kind::Up, at});
    for (int i = 0; i < waitFrames; ++i)
        script_.push_back({Kind::Wait});
}

void AutoplayBot::Swipe(Engine::Vector2 from, Engine::Vector2 to, int frames)
{
    script_.push_back({Kind::Down, from});
    // Starts at 1, as the press already sits at the start point; the last move, with i equal to
    // frames, reaches the end point before the lift.
    for (int i = 1; i <= frames; ++i)
        script_.push_back({Kind::Move, from + (to - from) * (static_cast<float>(i) / frames)});
    script_.push_back({Kind::Up, to});
    for (int i = 0; i < 10; ++i)
        script_.push_back({Kind::Wait});
}

void AutoplayBot::Sweep(const Engine::Rect& area)
{
    // Back and forth in rows, the way a hand covers a surface, one long touch.
    // In shares of the screen, so the bot plays alike at every resolution.
    const float height = static_cast<float>(Engine::Screen::Height());
    const float speed = SweepShare * height;
    // On a screen 1920 pixels high a row takes 90.24 pixels, so an area 600 high gets 6 rows, with
    // centres at 50, 150 and so on to 550. Small areas still get 3.
    const int rows = std::max(3, static_cast<int>(area.height / (RowShare * height)));
    Engine::Vector2 at(area.x, area.y);
    script_.push_back({Kind::Down, at});
    for (int row = 0; row < rows; ++row)
    {
        const float y = area.y + area.height * (static_cast<float>(row) + 0.5f) / static_cast<float>(rows);
        const float to = row % 2 == 0 ? area.x + area.width : area.x;
        const Engine::Vector2 target(to, y);
        // Rounded up so that no move is longer than speed: 500 pixels at 32 per frame take 16
        // moves. The minimum of one still sends a move when the distance is zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(at, target) / speed)));
        for (int i = 1; i <= steps; ++i)
            script_.push_back({Kind::Move, at + (target - at) * (static_cast<float>(i) / steps)});
        at = target;
    }
    script_.push_back({Kind::Up, at});
}

// Only colliders on the Touchable layer count as the tear; the shoe's other colliders could pull
// the centre of the swipe away from it.
std::optional<Engine::Rect> AutoplayBot::ScreenRectOfTear() const
{
    const auto& shoe = level_->CurrentGameData().ShoeController;
    const Game::Units::ShoeView* view = shoe ? shoe->View() : nullptr;
    if (!view)
        return std::nullopt;
    const int layer = Engine::LayerMask::NameToLayer("Touchable");
    std::vector<Engine::Collider*> tear;
    for (Engine::Collider* collider : view->GetSceneObject().GetComponentsInChildren<Engine::Collider>())
        if (collider->GetSceneObject().Layer() == layer)
            tear.push_back(collider);
    const auto bounds = Union(tear);
    return bounds ? Project(*bounds) : std::nullopt;
}

// Reads the step from planFor_, not from the level, so Plan must have set it to the current step
// first. The colliders come from the object that holds the progress of the painted state.
std::optional<Engine::Rect> AutoplayBot::ScreenRectOfBody() const
{
    const auto& shoe = level_->CurrentGameData().ShoeController;
    const Game::Units::ShoeView* view = shoe ? shoe->View() : nullptr;
    const auto painted = PaintedState(planFor_);
    if (!view || !painted)
        return std::nullopt;
    const auto& body = view->GetSprayProgress(*painted).GetSceneObject();
    const auto bounds = Union(body.GetComponentsInChildren<Engine::Collider>());
    return bounds ? Project(*bounds) : std::nullopt;
}

} // namespace Autoplay
