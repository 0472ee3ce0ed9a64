#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace Engine
{

// The one list type for anything walked while the walk can change it (live components, frame
// handlers, tweens). A pass visits the items present when it began, minus those removed
// meanwhile; items added during a pass wait for the next one. Removing only marks the slot, so an
// item (and what it owns) lives until no pass runs; then the list compacts. Elements never move
// while a pass runs, so a visitor may hold a reference to its item across calls that add.
template <class T> class StableList
{
public:
    // Called with each item that compaction moves, and its new index.
    using Moved = std::function<void(T&, std::size_t)>;

    StableList() = default;
    explicit StableList(Moved moved) : moved_(std::move(moved)) {}

    // The new item's index, valid until the next compaction (see Moved).
    std::size_t Add(T item)
    {
        slots_.push_back(Slot{std::move(item), false});
        ++count_;
        return slots_.size() - 1;
    }

    void RemoveAt(std::size_t index)
    {
        Slot& slot = slots_[index];
        if (slot.removed)
            return;
        slot.removed = true;
        --count_;
        CompactWhenIdle();
    }

    template <class Match> void RemoveIf(Match match)
    {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (!slots_[i].removed && match(slots_[i].item))
            {
                slots_[i].removed = true;
                --count_;
            }
        CompactWhenIdle();
    }

    template <class Visit> void ForEach(Visit&& visit)
    {
        ++passes_;
        struct End
        {
            StableList& list;
            ~End()
            {
                --list.passes_;
                list.CompactWhenIdle();
            }
        } end{*this};
        const std::size_t size = slots_.size();
        for (std::size_t i = 0; i < size; ++i)
            if (!slots_[i].removed)
                visit(slots_[i].item);
    }

    // Items not removed.
    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }

private:
    struct Slot
    {
        T item;
        bool removed;
    };

    void CompactWhenIdle()
    {
        if (passes_ > 0 || count_ == slots_.size())
            return;
        // Removed items are destroyed after the list is consistent again: their destructors may
        // reach back into it.
        std::vector<T> removed;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i)
        {
            if (slots_[i].removed)
            {
                removed.push_back(std::move(slots_[i].item));
                continue;
            }
            if (kept != i)
            {
                slots_[kept] = std::move(slots_[i]);
                if (moved_)
                    moved_(slots_[kept].item, kept);
            }
            ++kept;
        }
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(kept), slots_.end());
    }

    std::deque<Slot> slots_;
    std::size_t count_ = 0;
    int passes_ = 0;
    Moved moved_;
};

} // namespace Engine
