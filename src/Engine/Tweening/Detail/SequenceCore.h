#pragma once

#include "Engine/Tweening/Detail/TweenCore.h"

#include <memory>
#include <vector>

namespace Engine::Tweening::Detail
{

// A timeline of child timelines placed at start times. Children are rendered in start order (then
// in the order they were added), so a child that starts later on the same target writes last, and
// a big step still completes every child it passes, in order. The sequence's own clock is linear.
class SequenceCore final : public TweenCore
{
public:
    SequenceCore() { ease = Ease::Linear; }

    void Append(std::shared_ptr<TweenCore> child);
    void Join(std::shared_ptr<TweenCore> child);
    void Insert(float time, std::shared_ptr<TweenCore> child);
    void AppendInterval(float seconds);

protected:
    void ApplyAt(float local) override;
    void ResetPlayback() override;

private:
    struct Entry
    {
        float start;
        std::shared_ptr<TweenCore> child;
    };

    void Place(float start, std::shared_ptr<TweenCore> child);

    std::vector<Entry> entries_;
    float lastStart_ = 0.0f;
};

} // namespace Engine::Tweening::Detail
