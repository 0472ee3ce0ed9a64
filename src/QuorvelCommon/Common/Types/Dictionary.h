/*
 * Keeps entries in a vector of optional slots and maps each key to its slot number through a hash
 * index, so lookups go by hash while enumeration walks the vector in a repeatable order. Insertion
 * and removal must keep three members in step: a slot is either filled and listed in index_, or
 * empty and listed in freeSlots_. Set and Add both end in Insert, which picks the slot, and
 * iterators step over the empty ones.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QuorvelCommon::Common::Types
{

// Keyed map whose enumeration order is part of its contract, because the save files list entries
// in it: entries enumerate in insertion order, except that a new key reuses the slot that the most
// recently removed entry left free (freed slots are reused last-freed first).
template <class TKey, class TValue> class Dictionary
{
public:
    using value_type = std::pair<const TKey, TValue>;

    // Holds a position rather than a pointer to an entry, so after the current entry is removed
    // the iterator can still advance, though it must not be dereferenced first.
    template <bool IsConst> class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Dictionary::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<IsConst, const value_type&, value_type&>;
        using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;
        using Slots = std::conditional_t<IsConst, const std::vector<std::optional<value_type>>,
                                         std::vector<std::optional<value_type>>>;

        Iterator() = default;
        Iterator(Slots* slots, std::size_t position) : slots_(slots), position_(position) { SkipFree(); }
        operator Iterator<true>() const { return Iterator<true>(slots_, position_); }

        reference operator*() const { return *(*slots_)[position_]; }
        pointer operator->() const { return &*(*slots_)[position_]; }
        Iterator& operator++()
        {
            ++position_;
            SkipFree();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator previous = *this;
            ++*this;
            return previous;
        }
        // Compares positions only, so both iterators must come from the same dictionary.
        bool operator==(const Iterator& other) const { return position_ == other.position_; }

    private:
        // Stops at the next filled slot or at size(), so begin() equals end() when every slot is
        // free. The null check covers a default-constructed iterator being converted to the const
        // kind.
        void SkipFree()
        {
            while (slots_ != nullptr && position_ < slots_->size() && !(*slots_)[position_])
                ++position_;
        }

        Slots* slots_ = nullptr;
        std::size_t position_ = 0;
    };

    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    Dictionary() = default;
    Dictionary(const Dictionary&) = default;
    Dictionary(Dictionary&&) noexcept = default;
    // Slots hold const keys, so assignment rebuilds instead of assigning element-wise.
    Dictionary& operator=(Dictionary other) noexcept
    {
        slots_.swap(other.slots_);
        freeSlots_.swap(other.freeSlots_);
        index_.swap(other.index_);
        return *this;
    }

    // Counts the index, not slots_, because slots_ still includes freed places.
    std::size_t Count() const { return index_.size(); }

    // The reference must not be kept across an insert of a new key, which may grow slots_ and move
    // the entries, or across removal of this key.
    TValue& At(const TKey& key) { return (*slots_[SlotOf(key)]).second; }
    const TValue& At(const TKey& key) const { return (*slots_[SlotOf(key)]).second; }

    // Adds the key or replaces its value.
    void Set(const TKey& key, TValue value)
    {
        if (auto found = index_.find(key); found != index_.end())
        {
            slots_[found->second]->second = std::move(value);
            return;
        }
        Insert(key, std::move(value));
    }

    void Add(const TKey& key, TValue value)
    {
        if (index_.contains(key))
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        KeyText(key));
        Insert(key, std::move(value));
    }

    bool ContainsKey(const TKey& key) const { return index_.contains(key); }

    const TValue* Find(const TKey& key) const
    {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second]->second;
    }

    bool Remove(const TKey& key)
    {
        auto found = index_.find(key);
        if (found == index_.end())
            return false;
        // Copied out first, because the erase invalidates found.
        const std::size_t slot = found->second;
        index_.erase(found);
        slots_[slot].reset();
        freeSlots_.push_back(slot);
        return true;
    }

    void Clear()
    {
        // Dropping the free slots as well makes later entries enumerate in plain insertion order
        // again.
        slots_.clear();
        freeSlots_.clear();
        index_.clear();
    }

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

private:
    static std::string KeyText(const TKey& key)
    {
        if constexpr (std::is_convertible_v<const TKey&, std::string>)
            return std::string(key);
        else
            return std::to_string(key);
    }

    std::size_t SlotOf(const TKey& key) const
    {
        auto found = index_.find(key);
        if (found == index_.end())
            throw std::out_of_range("The given key '" + KeyText(key) +
                                    "' was not present in the dictionary.");
        return found->second;
    }

    // The key must be absent, as Set and Add have checked; a present key would fill a second slot
    // that index_ never points to.
    void Insert(const TKey& key, TValue value)
    {
        std::size_t slot;
        if (!freeSlots_.empty())
        {
            // After adding A, B and C and removing A, then B, freeSlots_ is {0, 1}: D takes slot
            // 1, E takes slot 0, and enumeration gives E, D, C.
            slot = freeSlots_.back();
            freeSlots_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        }
        else
        {
            slot = slots_.size();
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, slot);
    }

    std::vector<std::optional<value_type>> slots_;
    std::vector<std::size_t> freeSlots_; // most recently freed last
    std::unordered_map<TKey, std::size_t> index_;
};

} // namespace QuorvelCommon::Common::Types
