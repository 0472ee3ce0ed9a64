/*
 * Keeps child timelines sorted by start time and renders them from the sequence's own clock.
 * Append, Join and Insert all go through Place, which takes over the child and stretches duration
 * to cover it. Building is only allowed before the sequence starts; after that ApplyAt converts
 * sequence time to each child's time.
 */
#include "Engine/Tweening/Detail/SequenceCore.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine::Tweening::Detail
{

void SequenceCore::Place(float start, std::shared_ptr<TweenCore> child)
{
    if (!child)
        throw std::invalid_argument("a sequence cannot take an empty tween");
    if (child.get() == this || child->IsNested() || child->HasStarted() || child->IsKilled())
        throw std::logic_error("only a fresh tween that belongs to no sequence can be added to a sequence");
    if (HasStarted())
        throw std::logic_error("a sequence cannot be changed once it has started");
    start = std::max(start, 0.0f);
    // From here on the child ignores Advance, Kill and Restart and moves only through RenderAt.
    child->MakeNested();
    lastStart_ = start;
    // The child's length is read now, so set its delay and duration before adding it. Append A (1
    // s), Join B (2 s), Append C gives starts 0, 0 and 2.
    duration = std::max(duration, start + child->TotalDuration());
    // Stable insert by start time.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                               [](float s, const Entry& e) { return s < e.start; });
    entries_.insert(at, Entry{start, std::move(child)});
}

void SequenceCore::Append(std::shared_ptr<TweenCore> child)
{
    Place(duration, std::move(child));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> child)
{
    Place(lastStart_, std::move(child));
}

void SequenceCore::Insert(float time, std::shared_ptr<TweenCore> child)
{
    Place(time, std::move(child));
}

void SequenceCore::AppendInterval(float seconds)
{
    if (HasStarted())
        throw std::logic_error("a sequence cannot be changed once it has started");
    // A Join after the interval starts together with the interval, not after it.
    lastStart_ = duration;
    duration += std::max(seconds, 0.0f);
}

void SequenceCore::ApplyAt(float local)
{
    for (const auto& entry : entries_)
    {
        if (local < entry.start)
            continue;
        TweenCore& child = *entry.child;
        const float childElapsed = std::min(local - entry.start, child.TotalDuration());
        // A finished child is not written again, so it cannot overwrite later changes to its
        // target.
        if (child.IsComplete() && childElapsed >= child.TotalDuration())
            continue;
        // A child whose target is gone takes the whole sequence with it, callbacks and all:
        // they would most likely touch the same objects.
        if (!child.RenderAt(childElapsed))
        {
            Die();
            return;
        }
    }
}

void SequenceCore::ResetPlayback()
{
    // Children are reset too, so that they render and raise their completion again on replay.
    TweenCore::ResetPlayback();
    for (auto& entry : entries_)
        entry.child->ResetForSequence();
}

} // namespace Engine::Tweening::Detail
