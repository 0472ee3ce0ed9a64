#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace Engine
{

// What other parts of the engine work out from one mesh (see Mesh::Derive): per kind, key and
// mesh version one result, made once, by the first thread that asks or by a job started for it,
// and shared by every later caller. Thread-safe; what a result is made from is the caller's to
// keep unchanged meanwhile.
class MeshDerivedCache
{
public:
    using Make = std::function<std::shared_ptr<const void>()>;
    enum class State
    {
        None,   // nothing kept for the version
        Making, // being made, or a job for it is waiting to run: asking now waits for it
        Made,   // made (or failed): asking now answers at once
    };

    MeshDerivedCache() = default;
    // The results belong to the mesh they were made from: a copy starts empty, and a mesh
    // assigned or moved from keeps none (its geometry is not what they were made from).
    MeshDerivedCache(const MeshDerivedCache&) {}
    MeshDerivedCache(MeshDerivedCache&& other) noexcept { other.Clear(); }
    MeshDerivedCache& operator=(const MeshDerivedCache& other);
    MeshDerivedCache& operator=(MeshDerivedCache&& other) noexcept;

    // The result for (kind, key) at `version`; made here by `make` when none is kept. Results of
    // other versions are dropped first. A failure of `make` is kept and thrown to every caller.
    std::shared_ptr<const void> Get(const std::type_info& kind, std::uint64_t key, std::uint64_t version,
                                    const Make& make);
    // Marks the result as being made and returns the job that makes it, to run on another thread;
    // an empty job when the result is kept or being made already. A job destroyed without having
    // run leaves the result to the next caller (and to those waiting for it).
    std::function<void()> Reserve(const std::type_info& kind, std::uint64_t key, std::uint64_t version,
                                  Make make);
    State StateOf(const std::type_info& kind, std::uint64_t key, std::uint64_t version) const;
    void Clear() noexcept;

private:
    using Promise = std::promise<std::shared_ptr<const void>>;
    struct Entry
    {
        const std::type_info* kind;
        std::uint64_t key;
        std::uint64_t version;
        std::uint64_t serial; // tells a remade entry from the one it replaced
        std::shared_future<std::shared_ptr<const void>> result;
    };

    // The kept entry, or a new one whose result `made` is to set (`added`).
    Entry Find(const std::type_info& kind, std::uint64_t key, std::uint64_t version, Promise& made,
               bool& added);
    void Forget(std::uint64_t serial);

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::uint64_t serials_ = 0;
};

} // namespace Engine
