#pragma once

#include <typeinfo>
#include <vector>

namespace Engine::Di::Detail
{

// Explicit arguments of one construction (`WithArguments`, a factory's `Create` arguments). A
// dependency takes the first unused argument of its exact type before asking the container, so
// two string arguments fill two string parameters in order.
class Arguments
{
public:
    void Add(const std::type_info& type, void* address) { entries_.push_back({&type, address, false}); }

    template <class T> T* Take()
    {
        for (auto& entry : entries_)
            if (!entry.used && *entry.type == typeid(T))
            {
                entry.used = true;
                return static_cast<T*>(entry.address);
            }
        return nullptr;
    }

    void Append(const Arguments& other)
    {
        for (const auto& entry : other.entries_)
            if (!entry.used)
                entries_.push_back(entry);
    }

    bool Empty() const { return entries_.empty(); }

    std::vector<const std::type_info*> Unused() const
    {
        std::vector<const std::type_info*> unused;
        for (const auto& entry : entries_)
            if (!entry.used)
                unused.push_back(entry.type);
        return unused;
    }

private:
    struct Entry
    {
        const std::type_info* type;
        void* address;
        bool used;
    };
    std::vector<Entry> entries_;
};

} // namespace Engine::Di::Detail
