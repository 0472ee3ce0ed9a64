/*
 * Plays back touches planned ahead by frame number. The gesture methods break down into Down, Move
 * and Up events, which Add keeps sorted, and Feed passes those that are due to Input in the
 * runtime's HostEvents phase. Delivered events are removed, so the list holds only what is still
 * to come.
 */
#include "Engine/Host/ScriptedInput.h"

#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Host
{

// The handler captures this, so the object must stay at its address while registered.
ScriptedInput::ScriptedInput(Runtime& runtime)
    : runtime_(runtime), handler_(runtime.AddFrameHandler(FramePhase::HostEvents, [this] { Feed(); }))
{
}

ScriptedInput::~ScriptedInput()
{
    // Skips the removal if the runtime has already gone or another has taken its place.
    if (Runtime::Exists() && &Runtime::Current() == &runtime_)
        runtime_.RemoveFrameHandler(handler_);
}

void ScriptedInput::Add(int frame, Kind kind, Vector2 position, int fingerId)
{
    // The running number breaks ties, so events of one frame are delivered in the order they were
    // added.
    Event event{frame, nextOrder_++, kind, fingerId, position};
    const auto at =
        std::upper_bound(events_.begin(), events_.end(), event,
                         [](const Event& a, const Event& b)
                         { return a.frame < b.frame || (a.frame == b.frame && a.order < b.order); });
    events_.insert(at, event);
}

void ScriptedInput::Down(int frame, Vector2 position, int fingerId)
{
    Add(frame, Kind::Down, position, fingerId);
}
void ScriptedInput::Move(int frame, Vector2 position, int fingerId)
{
    Add(frame, Kind::Move, position, fingerId);
}
void ScriptedInput::Up(int frame, Vector2 position, int fingerId)
{
    Add(frame, Kind::Up, position, fingerId);
}

void ScriptedInput::Tap(int frame, Vector2 position, int fingerId)
{
    Down(frame, position, fingerId);
    // Released one frame later, so that the touch spans two frames.
    Up(frame + 1, position, fingerId);
}

void ScriptedInput::Swipe(int frame, Vector2 from, Vector2 to, int frames, int fingerId)
{
    if (frames < 1)
        throw std::invalid_argument("ScriptedInput::Swipe needs at least one frame of movement");
    Down(frame, from, fingerId);
    // From x 0 to 100 at frame 10 over 4 frames: down at 10, moves to 25, 50, 75 and 100 in frames
    // 11 to 14, up at 15.
    for (int i = 1; i <= frames; ++i)
        Move(frame + i, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)), fingerId);
    Up(frame + frames + 1, to, fingerId);
}

void ScriptedInput::Hold(int frame, Vector2 position, int frames, int fingerId)
{
    if (frames < 1)
        throw std::invalid_argument("ScriptedInput::Hold needs at least one frame");
    Down(frame, position, fingerId);
    Up(frame + frames, position, fingerId);
}

void ScriptedInput::Path(int frame, const std::vector<Vector2>& points, int fingerId)
{
    if (points.empty())
        throw std::invalid_argument("ScriptedInput::Path needs at least one point");
    Down(frame, points.front(), fingerId);
    for (std::size_t i = 1; i < points.size(); ++i)
        Move(frame + static_cast<int>(i), points[i], fingerId);
    // Three points from frame 10 give down at 10, moves at 11 and 12, up at 13.
    Up(frame + static_cast<int>(points.size()), points.back(), fingerId);
}

int ScriptedInput::LastFrame() const
{
    // The list is sorted, so the last entry has the highest frame; 0 means nothing is pending.
    return events_.empty() ? 0 : events_.back().frame;
}

void ScriptedInput::Feed()
{
    const int now = Time::FrameCount();
    auto due = events_.begin();
    // Events planned for a frame already past are still delivered, at the next feed.
    for (; due != events_.end() && due->frame <= now; ++due)
    {
        switch (due->kind)
        {
        case Kind::Down:
            Input::QueueTouchDown(due->fingerId, due->position);
            break;
        case Kind::Move:
            Input::QueueTouchMove(due->fingerId, due->position);
            break;
        case Kind::Up:
            Input::QueueTouchUp(due->fingerId, due->position);
            break;
        }
    }
    events_.erase(events_.begin(), due);
}

} // namespace Engine::Host
