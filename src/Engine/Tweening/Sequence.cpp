/*
 * A chainable handle over a shared SequenceCore. Building calls check the handle and go to the
 * core, which decides start times and throws on a tween that is not fresh. Playback, delay and
 * target calls go through a temporary Tween on the same core, so they act on the sequence itself.
 */
#include "Engine/Tweening/Sequence.h"

#include "Engine/Tweening/Detail/SequenceCore.h"

#include <stdexcept>
#include <utility>

namespace Engine::Tweening
{
namespace
{
// Called before each building step, since those dereference core_ directly.
void RequireBuilt(const std::shared_ptr<Detail::SequenceCore>& core)
{
    if (!core)
        throw std::logic_error("an empty Sequence handle cannot be built; use Tweens::CreateSequence");
}
} // namespace

Sequence::Sequence(std::shared_ptr<Detail::SequenceCore> core) : core_(std::move(core)) {}

Tween Sequence::AsTween() const
{
    return Tween(core_);
}

Sequence& Sequence::Append(const Tween& tween)
{
    RequireBuilt(core_);
    // The sequence shares ownership of the tween's core, so the caller's handle may go away.
    core_->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    RequireBuilt(core_);
    // Starts with the most recently placed tween, wherever Insert may have put it.
    core_->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween)
{
    RequireBuilt(core_);
    // A negative time is treated as 0 by the core.
    core_->Insert(time, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    RequireBuilt(core_);
    core_->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::SetDelay(float seconds)
{
    AsTween().SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetFixedStep(bool fixedStep)
{
    AsTween().SetFixedStep(fixedStep);
    return *this;
}

Event<>& Sequence::OnComplete() const
{
    return AsTween().OnComplete();
}

Async::Task<void> Sequence::WaitForCompletion() const
{
    return AsTween().WaitForCompletion();
}

Sequence& Sequence::SetTarget(const Object* target)
{
    AsTween().SetTarget(target);
    return *this;
}

void Sequence::Kill(bool complete)
{
    AsTween().Kill(complete);
}
void Sequence::Pause()
{
    AsTween().Pause();
}
void Sequence::Play()
{
    AsTween().Play();
}
void Sequence::Restart()
{
    AsTween().Restart();
}

} // namespace Engine::Tweening
