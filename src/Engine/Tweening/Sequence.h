#pragma once

#include "Engine/Tweening/Tween.h"

#include <memory>

namespace Engine
{
class Object;
}

namespace Engine::Tweening
{

namespace Detail
{
class SequenceCore;
}

// Handle to a sequence (Tweens::CreateSequence): tweens placed on one timeline. Build it right
// after creating it; a tween added to it belongs to it from then on (its own Kill/Pause do
// nothing) and must not have started yet.
class Sequence
{
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<Detail::SequenceCore> core);

    // At the current end of the sequence.
    Sequence& Append(const Tween& tween);
    // At the start of the tween or interval added last.
    Sequence& Join(const Tween& tween);
    // At an absolute time of the sequence.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& SetDelay(float seconds);
    Sequence& SetFixedStep(bool fixedStep = true);
    Sequence& SetTarget(const Object* target);

    // Raised once the whole timeline has played.
    Event<>& OnComplete() const;
    Async::Task<void> WaitForCompletion() const;

    // With `complete`, every remaining tween jumps to its end in timeline order and calls its
    // OnComplete, then the sequence's OnComplete runs once.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    void Restart();

    bool IsActive() const { return AsTween().IsActive(); }
    bool IsPlaying() const { return AsTween().IsPlaying(); }
    bool IsComplete() const { return AsTween().IsComplete(); }
    float Duration() const { return AsTween().Duration(); }
    float Elapsed() const { return AsTween().Elapsed(); }

    // A sequence nests in another like a tween.
    operator Tween() const { return AsTween(); }

private:
    Tween AsTween() const;

    std::shared_ptr<Detail::SequenceCore> core_;
};

} // namespace Engine::Tweening
