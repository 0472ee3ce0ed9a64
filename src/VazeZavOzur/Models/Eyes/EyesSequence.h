#pragma once

#include "Engine/Async/CancellationSource.h"
#include "Engine/Async/Task.h"

#include <functional>
#include <memory>

namespace VazeZavOzur::Models::Eyes
{

// A restartable frame-by-frame sequence of a component (the eye movements' blends and wanderings).
// Restarting or stopping cancels the running body at its next wait, so none of its code runs after
// that; the owner stops it before it goes away.
class EyesSequence
{
public:
    using Body = std::function<Engine::Async::Task<void>(Engine::Async::CancellationToken)>;

    EyesSequence() = default;
    EyesSequence(const EyesSequence&) = delete;
    EyesSequence& operator=(const EyesSequence&) = delete;
    ~EyesSequence() { Stop(); }

    // Cancels the running body and starts this one at once (it runs up to its first wait).
    void Restart(Body body);
    void Stop();
    bool IsRunning() const { return state_ && state_->running; }

    // timer = 0; while timer < duration: timer += frame time, onProgress(min(1, timer / duration)), wait
    // a frame. A duration of 0 or less reports 1 once, without waiting.
    static Engine::Async::Task<void> Progress(float duration, std::function<void(float)> onProgress,
                                              Engine::Async::CancellationToken token);

private:
    struct State
    {
        Engine::Async::CancellationSource source;
        bool running = true;
    };

    static Engine::Async::Task<void> Run(std::shared_ptr<State> state, Body body);

    std::shared_ptr<State> state_;
};

} // namespace VazeZavOzur::Models::Eyes
