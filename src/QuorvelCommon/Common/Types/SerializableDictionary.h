#pragma once

#include "QuorvelCommon/Common/Types/SerializableDictionaryBase.h"

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace QuorvelCommon::Common::Types
{

// SerializableDictionary<TKey, TValue> stores values as they are; SerializableDictionary<TKey, TValue,
// TValueStorage> wraps each stored value in a TValueStorage (derived from SerializableDictionary<>::
// Storage<TValue>) for values the engine's object storage cannot hold directly, such as arrays.
// SerializableDictionary<> itself only holds the wrapper template.
template <class TKey = void, class TValue = void, class TValueStorage = void> class SerializableDictionary;

template <> class SerializableDictionary<void, void, void>
{
public:
    template <class T> class Storage : public SerializableDictionaryBase<>::Storage
    {
    public:
        T data{};
    };
};

template <class TKey, class TValue>
class SerializableDictionary<TKey, TValue, void> : public SerializableDictionaryBase<TKey, TValue, TValue>
{
public:
    using SerializableDictionaryBase<TKey, TValue, TValue>::SerializableDictionaryBase;

protected:
    TValue GetValue(const std::vector<TValue>& storage, std::size_t i) const override { return storage[i]; }
    void SetValue(std::vector<TValue>& storage, std::size_t i, const TValue& value) const override
    {
        storage[i] = value;
    }
};

template <class TKey, class TValue, class TValueStorage>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage>
{
    static_assert(std::is_base_of_v<SerializableDictionary<>::Storage<TValue>, TValueStorage>,
                  "TValueStorage must derive from SerializableDictionary<>::Storage<TValue>");

public:
    using SerializableDictionaryBase<TKey, TValue, TValueStorage>::SerializableDictionaryBase;

protected:
    TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const override
    {
        return storage[i].data;
    }
    void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) const override
    {
        TValueStorage wrapper;
        wrapper.data = value;
        storage[i] = std::move(wrapper);
    }
};

} // namespace QuorvelCommon::Common::Types
