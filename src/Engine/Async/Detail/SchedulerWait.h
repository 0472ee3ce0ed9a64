#pragma once

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Detail/IntrusiveList.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

#include <coroutine>
#include <cstdint>

namespace Engine::Async::Detail
{

// The awaiter behind NextFrame, Delay and DelayGameTime. The deadline is fixed when the wait is
// created; the scheduler resumes the waiting coroutine in the first continuations phase that is
// past it, or with TaskCanceled once the token is cancelled or its owner (when it has one) is gone.
class SchedulerWait : public ListNode
{
public:
    enum class Clock
    {
        Frame,
        Realtime,
        GameTime,
    };

    SchedulerWait(Clock clock, double deadline, CancellationToken token, Ref<Object> owner = {},
                  bool owned = false)
        : clock_(clock), deadline_(deadline), token_(std::move(token)), owner_(owner), owned_(owned)
    {
    }

    bool await_ready() const noexcept { return IsCanceled(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const;

    bool IsDue(double frame, double realtime, double gameTime) const;
    bool IsCanceled() const
    {
        if (token_.IsCancellationRequested())
            return true;
        if (!owned_)
            return false;
        const Object* owner = owner_.Get();
        return !owner || owner->IsDying();
    }
    void Resume() { waiting_.resume(); }

private:
    Clock clock_;
    double deadline_;
    CancellationToken token_;
    Ref<Object> owner_;
    bool owned_;
    std::coroutine_handle<> waiting_;
};

} // namespace Engine::Async::Detail
