/*
 * Gives each run a state of its own, shared between the owner and the coroutine, so a cancelled
 * run cannot disturb the one that replaced it.
 */
#include "VazeZavOzur/Models/Eyes/EyesSequence.h"

#include "Engine/Async/Delay.h"
#include "Engine/Async/TaskCanceled.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace VazeZavOzur::Models::Eyes
{

void EyesSequence::Restart(Body body)
{
    Stop();
    state_ = std::make_shared<State>();
    Run(state_, std::move(body)).Forget();
}

void EyesSequence::Stop()
{
    if (!state_)
        return;
    state_->source.Cancel();
    state_->running = false;
    state_.reset();
}

// Both parameters are held by value: the coroutine keeps the state and the body's captures alive
// across waits, even after Stop has dropped state_.
Engine::Async::Task<void> EyesSequence::Run(std::shared_ptr<State> state, Body body)
{
    try
    {
        co_await body(state->source.Token());
    }
    catch (const Engine::Async::TaskCanceled&)
    {
    }
    state->running = false;
}

Engine::Async::Task<void> EyesSequence::Progress(float duration, std::function<void(float)> onProgress,
                                                 Engine::Async::CancellationToken token)
{
    if (!(duration > 0.0f))
    {
        onProgress(1.0f);
        co_return;
    }
    float timer = 0.0f;
    while (timer < duration)
    {
        timer += Engine::Time::DeltaTime();
        // With a duration of 0.5 and frames of 0.2 the reports are 0.4, 0.8 and 1; the cap absorbs
        // the overshoot.
        onProgress(std::min(1.0f, timer / duration));
        co_await Engine::Async::NextFrame(token);
        token.ThrowIfCancellationRequested();
    }
}

} // namespace VazeZavOzur::Models::Eyes
