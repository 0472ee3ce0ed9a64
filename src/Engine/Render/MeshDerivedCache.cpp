#include "Engine/Render/MeshDerivedCache.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace Engine
{

MeshDerivedCache& MeshDerivedCache::operator=(const MeshDerivedCache& other)
{
    if (this != &other)
        Clear();
    return *this;
}

MeshDerivedCache& MeshDerivedCache::operator=(MeshDerivedCache&& other) noexcept
{
    if (this != &other)
    {
        Clear();
        other.Clear();
    }
    return *this;
}

std::shared_ptr<const void> MeshDerivedCache::Get(const std::type_info& kind, std::uint64_t key,
                                                  std::uint64_t version, const Make& make)
{
    std::promise<std::shared_ptr<const void>> made;
    std::shared_future<std::shared_ptr<const void>> result;
    bool ours = false;
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(entries_, [version](const Entry& e) { return e.version != version; });
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& e) { return *e.kind == kind && e.key == key; });
        ours = it == entries_.end();
        result = ours ? made.get_future().share() : it->result;
        if (ours)
            entries_.push_back({&kind, key, version, result});
    }
    // Made and waited for outside the lock: asking for another result never waits on this one.
    if (ours)
    {
        try
        {
            made.set_value(make());
        }
        catch (...)
        {
            made.set_exception(std::current_exception());
        }
    }
    return result.get();
}

MeshDerivedCache::State MeshDerivedCache::StateOf(const std::type_info& kind, std::uint64_t key,
                                                  std::uint64_t version) const
{
    const std::lock_guard lock(mutex_);
    for (const Entry& e : entries_)
        if (*e.kind == kind && e.key == key && e.version == version)
            return e.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? State::Made
                                                                                           : State::Making;
    return State::None;
}

void MeshDerivedCache::Clear() noexcept
{
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace Engine
