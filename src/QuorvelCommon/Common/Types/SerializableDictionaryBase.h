#pragma once

#include "QuorvelCommon/Common/Types/Dictionary.h"

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace QuorvelCommon::Common::Types
{

// The family shares one name: SerializableDictionaryBase<> is the non-generic root (code can tell any
// serializable dictionary by it), SerializableDictionaryBase<TKey, TValue, TValueStorage> the working
// class.
template <class TKey = void, class TValue = void, class TValueStorage = void>
class SerializableDictionaryBase;

template <> class SerializableDictionaryBase<void, void, void>
{
public:
    // Root of the value wrappers used where the engine's object storage cannot hold a value directly.
    class Storage
    {
    public:
        virtual ~Storage() = default;
    };

    template <class TKey, class TValue> using Dictionary = Types::Dictionary<TKey, TValue>;

    virtual ~SerializableDictionaryBase() = default;
};

// A keyed map for saved records. The live entries are in the inner map; the two arrays exist only
// around a store or load by the engine's object storage, which keeps keys and values as parallel arrays.
template <class TKey, class TValue, class TValueStorage>
class SerializableDictionaryBase : public SerializableDictionaryBase<>
{
public:
    using Map = Dictionary<TKey, TValue>;
    using KeyType = TKey;
    using ValueType = TValue;
    using Pair = std::pair<TKey, TValue>;

    SerializableDictionaryBase() = default;
    explicit SerializableDictionaryBase(const Map& dictionary) : dictionary_(dictionary) {}

    std::size_t Count() const { return dictionary_.Count(); }
    bool IsReadOnly() const { return false; }
    bool IsFixedSize() const { return false; }

    std::vector<TKey> Keys() const
    {
        std::vector<TKey> keys;
        keys.reserve(Count());
        for (const auto& entry : dictionary_)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        values.reserve(Count());
        for (const auto& entry : dictionary_)
            values.push_back(entry.second);
        return values;
    }

    // Indexer get: a missing key is an error (std::out_of_range).
    TValue& At(const TKey& key) { return dictionary_.At(key); }
    const TValue& At(const TKey& key) const { return dictionary_.At(key); }
    // Indexer set: adds the key or replaces its value.
    void Set(const TKey& key, TValue value) { dictionary_.Set(key, std::move(value)); }

    // An existing key is an error (std::invalid_argument).
    void Add(const TKey& key, TValue value) { dictionary_.Add(key, std::move(value)); }
    void Add(const Pair& pair) { dictionary_.Add(pair.first, pair.second); }

    bool ContainsKey(const TKey& key) const { return dictionary_.ContainsKey(key); }
    bool Contains(const Pair& pair) const
    {
        const TValue* value = dictionary_.Find(pair.first);
        return value != nullptr && *value == pair.second;
    }

    // False, and the value type's default in value, when the key is missing.
    bool TryGetValue(const TKey& key, TValue& value) const
    {
        if (const TValue* found = dictionary_.Find(key))
        {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }

    bool Remove(const TKey& key) { return dictionary_.Remove(key); }
    // Removes the entry only when the key holds an equal value.
    bool Remove(const Pair& pair) { return Contains(pair) && dictionary_.Remove(pair.first); }

    void Clear() { dictionary_.Clear(); }

    void CopyTo(std::span<Pair> array, std::size_t index) const
    {
        if (index > array.size())
            throw std::out_of_range("CopyTo: index is past the end of the array");
        if (array.size() - index < Count())
            throw std::invalid_argument("CopyTo: the array is too small for the dictionary's entries");
        for (const auto& entry : dictionary_)
            array[index++] = Pair(entry.first, entry.second);
    }

    // Clears the map, then sets every pair of the source in its order (a later equal key wins).
    template <class Source> void CopyFrom(const Source& dictionary)
    {
        Clear();
        for (const auto& [key, value] : dictionary)
            Set(key, value);
    }

    auto begin() { return dictionary_.begin(); }
    auto end() { return dictionary_.end(); }
    auto begin() const { return dictionary_.begin(); }
    auto end() const { return dictionary_.end(); }

    // Called before the engine's object storage stores the owner: fills the arrays in enumeration order.
    void OnBeforeSerialize()
    {
        keys_.emplace();
        values_.emplace(Count());
        keys_->reserve(Count());
        std::size_t i = 0;
        for (const auto& entry : dictionary_)
        {
            keys_->push_back(entry.first);
            SetValue(*values_, i++, entry.second);
        }
    }

    // Called after the engine's object storage loaded the owner. Arrays that are missing or of unequal
    // length are left alone, and so is the map; otherwise the map is rebuilt from them (a repeated key
    // keeps its last value) and the arrays are dropped.
    void OnAfterDeserialize()
    {
        if (!keys_ || !values_ || keys_->size() != values_->size())
            return;
        Clear();
        for (std::size_t i = 0; i < keys_->size(); ++i)
            Set((*keys_)[i], GetValue(*values_, i));
        keys_.reset();
        values_.reset();
    }

    // The arrays the engine's object storage reads and writes.
    std::optional<std::vector<TKey>>& StoredKeys() { return keys_; }
    std::optional<std::vector<TValueStorage>>& StoredValues() { return values_; }

protected:
    virtual TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const = 0;
    virtual void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) const = 0;

private:
    Map dictionary_;
    std::optional<std::vector<TKey>> keys_;
    std::optional<std::vector<TValueStorage>> values_;
};

} // namespace QuorvelCommon::Common::Types
