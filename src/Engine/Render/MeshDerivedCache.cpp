/*
 * Makes derived results once and hands them out through shared futures kept in a mutex-guarded
 * list. Get and Reserve both go through Find, which returns the kept entry or adds one tied to the
 * caller's promise; whoever added it has to settle that promise, at once in Get or through the job
 * in Reserve. The lock covers only the list, while making and waiting happen outside it. A job
 * destroyed unrun stores Abandoned, which sends waiting Get calls round their loop again.
 */
#include "Engine/Render/MeshDerivedCache.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace Engine
{
namespace
{
// Set on a reserved result whose job was destroyed before it ran.
struct Abandoned
{
};

// A failure of make is stored in the promise, so the entry becomes ready either way and nobody
// waits forever on an exception.
void SetFrom(std::promise<std::shared_ptr<const void>>& made, const MeshDerivedCache::Make& make)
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
} // namespace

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
        // Each Clear takes and releases its own cache's mutex, so the two are never held together
        // and crossed moves cannot deadlock.
        Clear();
        other.Clear();
    }
    return *this;
}

MeshDerivedCache::Entry MeshDerivedCache::Find(const std::type_info& kind, std::uint64_t key,
                                               std::uint64_t version, Promise& made, bool& added)
{
    const std::lock_guard lock(mutex_);
    // A call for version 7 drops entries of version 5. Threads already waiting on one hold their
    // own copy of the future, and its job holds the promise, so both finish normally.
    std::erase_if(entries_, [version](const Entry& e) { return e.version != version; });
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return *e.kind == kind && e.key == key; });
    added = it == entries_.end();
    if (!added)
        return *it;
    return entries_.emplace_back(Entry{&kind, key, version, ++serials_, made.get_future().share()});
}

void MeshDerivedCache::Forget(std::uint64_t serial)
{
    const std::lock_guard lock(mutex_);
    // Several waiters can see the same abandoned result. Matching by serial lets a late one erase
    // nothing, where matching by key would remove the entry that has since replaced it.
    std::erase_if(entries_, [serial](const Entry& e) { return e.serial == serial; });
}

std::shared_ptr<const void> MeshDerivedCache::Get(const std::type_info& kind, std::uint64_t key,
                                                  std::uint64_t version, const Make& make)
{
    for (;;)
    {
        // Made and waited for outside the lock: asking for another result never waits on this one.
        Promise made;
        bool added = false;
        // A copy, because another thread may erase the entry from the list while this one waits.
        const Entry entry = Find(kind, key, version, made, added);
        if (added)
            SetFrom(made, make);
        try
        {
            return entry.result.get();
        }
        catch (const Abandoned&)
        {
            Forget(entry.serial); // its job never ran: made here (or by whoever comes first) after all
        }
    }
}

std::function<void()> MeshDerivedCache::Reserve(const std::type_info& kind, std::uint64_t key,
                                                std::uint64_t version, Make make)
{
    // Shared by the copies of the job; the last one gone without having run abandons the result.
    struct Job
    {
        Promise made;
        Make make;
        bool ran = false;
        ~Job()
        {
            if (!ran)
                made.set_exception(std::make_exception_ptr(Abandoned{}));
        }
    };
    auto job = std::make_shared<Job>();
    bool added = false;
    Find(kind, key, version, job->made, added);
    if (!added)
    {
        job->ran = true; // kept or being made already: nothing to do
        return {};
    }
    job->make = std::move(make);
    return [job]
    {
        // Copies of the returned function share one Job, so a second call does nothing; a promise
        // can be set only once.
        if (job->ran)
            return;
        // Set before the work starts: SetFrom settles the promise on failure too, and the
        // destructor must not set it again.
        job->ran = true;
        SetFrom(job->made, job->make);
    };
}

MeshDerivedCache::State MeshDerivedCache::StateOf(const std::type_info& kind, std::uint64_t key,
                                                  std::uint64_t version) const
{
    // Unlike Find, this leaves entries of other versions in place, and the zero wait only polls.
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
