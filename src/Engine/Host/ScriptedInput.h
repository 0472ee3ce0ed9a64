#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Runtime.h"

#include <cstdint>
#include <vector>

namespace Engine::Host
{

// Touches for tests, bots and demos, queued on Engine::Input at given frames. A frame number is
// the value of Time::FrameCount() during that frame (the first frame is 1); events are fed in
// the frame's host-event stage, so a touch that begins at frame F is Began in F's snapshot.
// Events scheduled for a frame that has already passed are fed at the next frame.
class ScriptedInput
{
public:
    explicit ScriptedInput(Runtime& runtime);
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // Down at `frame`, up at the next frame.
    void Tap(int frame, Vector2 position, int fingerId = 0);
    // Down at `frame` on `from`, moving in equal steps to reach `to` at frame + frames,
    // up one frame later.
    void Swipe(int frame, Vector2 from, Vector2 to, int frames, int fingerId = 0);
    // Down at `frame`, still, up at frame + frames.
    void Hold(int frame, Vector2 position, int frames, int fingerId = 0);
    // Follows a path of points, one per frame from `frame` on, then lifts the finger.
    void Path(int frame, const std::vector<Vector2>& points, int fingerId = 0);

    void Down(int frame, Vector2 position, int fingerId = 0);
    void Move(int frame, Vector2 position, int fingerId = 0);
    void Up(int frame, Vector2 position, int fingerId = 0);

    // Events not yet fed.
    std::size_t Pending() const { return events_.size(); }
    // The last frame that has an event, or 0.
    int LastFrame() const;

private:
    enum class Kind
    {
        Down,
        Move,
        Up,
    };

    struct Event
    {
        int frame;
        std::uint64_t order;
        Kind kind;
        int fingerId;
        Vector2 position;
    };

    void Add(int frame, Kind kind, Vector2 position, int fingerId);
    void Feed();

    Runtime& runtime_;
    Runtime::HandlerId handler_;
    std::vector<Event> events_; // sorted by frame, then order of scheduling
    std::uint64_t nextOrder_ = 0;
};

} // namespace Engine::Host
