#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{

// The one list type for anything walked while the walk can change it (live components, frame
// handlers, tweens). A pass visits the items present when it began, minus those removed
// meanwhile; items added during a pass wait for the next one. Removing only marks the slot, so an
// item (and what it owns) lives until no pass runs; then it is destroyed. Items never move while
// a pass runs (what is added meanwhile waits aside), so a visitor may keep a reference to its
// item across calls that add. Emptied slots are compacted away once they outnumber the items, so
// removing many items one by one costs no more than removing them together.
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
        ++count_;
        if (passes_ > 0)
        {
            added_.push_back(Slot{std::move(item), false});
            return slots_.size() + added_.size() - 1;
        }
        slots_.push_back(Slot{std::move(item), false});
        return slots_.size() - 1;
    }

    void RemoveAt(std::size_t index)
    {
        if (Mark(index))
            Settle();
    }

    template <class Match> void RemoveIf(Match match)
    {
        const std::size_t total = slots_.size() + added_.size();
        for (std::size_t i = 0; i < total; ++i)
        {
            Slot& slot = At(i);
            if (!slot.removed && match(*slot.item))
                Mark(i);
        }
        Settle();
    }

    // Removes the last item (added last) that matches; false when none does.
    template <class Match> bool RemoveLast(Match match)
    {
        for (std::size_t i = slots_.size() + added_.size(); i-- > 0;)
        {
            Slot& slot = At(i);
            if (!slot.removed && match(*slot.item))
            {
                Mark(i);
                Settle();
                return true;
            }
        }
        return false;
    }

    // A visitor may take the index too, to remove its item.
    template <class Visit> void ForEach(Visit&& visit)
    {
        ++passes_;
        struct End
        {
            StableList& list;
            ~End()
            {
                --list.passes_;
                list.Settle();
            }
        } end{*this};
        const std::size_t size = slots_.size();
        for (std::size_t i = 0; i < size; ++i)
        {
            Slot& slot = slots_[i];
            if (slot.removed)
                continue;
            if constexpr (std::is_invocable_v<Visit&, T&, std::size_t>)
                visit(*slot.item, i);
            else
                visit(*slot.item);
        }
    }

    // Read-only: visits the items not removed, those added during a pass included.
    template <class Visit> void ForEach(Visit&& visit) const
    {
        for (const auto* list : {&slots_, &added_})
            for (const Slot& slot : *list)
                if (!slot.removed)
                    visit(*slot.item);
    }

    // Items not removed.
    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }

private:
    struct Slot
    {
        std::optional<T> item; // empty once a removed item is destroyed
        bool removed;
    };

    Slot& At(std::size_t index)
    {
        return index < slots_.size() ? slots_[index] : added_[index - slots_.size()];
    }

    // False when the item was removed already.
    bool Mark(std::size_t index)
    {
        Slot& slot = At(index);
        if (slot.removed)
            return false;
        slot.removed = true;
        --count_;
        doomed_.push_back(index);
        return true;
    }

    // With no pass running: takes in what was added meanwhile, destroys the removed items and
    // compacts when emptied slots outnumber the items.
    void Settle()
    {
        if (passes_ > 0)
            return;
        if (!added_.empty())
        {
            for (Slot& slot : added_)
                slots_.push_back(std::move(slot));
            added_.clear();
        }
        if (doomed_.empty())
            return;
        // Removed items are destroyed after the list is consistent again: their destructors may
        // reach back into it.
        std::vector<T> removed;
        removed.reserve(doomed_.size());
        for (const std::size_t index : doomed_)
        {
            removed.push_back(std::move(*slots_[index].item));
            slots_[index].item.reset();
        }
        empty_ += doomed_.size();
        doomed_.clear();
        if (empty_ > count_)
            Compact();
    }

    void Compact()
    {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i)
        {
            if (slots_[i].removed)
                continue;
            if (kept != i)
            {
                slots_[kept] = std::move(slots_[i]);
                if (moved_)
                    moved_(*slots_[kept].item, kept);
            }
            ++kept;
        }
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(kept), slots_.end());
        empty_ = 0;
    }

    std::vector<Slot> slots_;
    std::vector<Slot> added_;
    // Indices of items removed and not destroyed yet (removed during a pass).
    std::vector<std::size_t> doomed_;
    std::size_t count_ = 0;
    // Slots whose item is destroyed, waiting for compaction.
    std::size_t empty_ = 0;
    int passes_ = 0;
    Moved moved_;
};

} // namespace Engine
