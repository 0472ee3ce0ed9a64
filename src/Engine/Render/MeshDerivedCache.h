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
// mesh version one result, made once by the first thread that asks and shared by every later one.
// Thread-safe; what a result is made from is the caller's to keep unchanged meanwhile.
class MeshDerivedCache
{
public:
    using Make = std::function<std::shared_ptr<const void>()>;
    enum class State
    {
        None,   // nothing kept for the version
        Making, // being made on some thread: asking now waits for it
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
    State StateOf(const std::type_info& kind, std::uint64_t key, std::uint64_t version) const;
    void Clear() noexcept;

private:
    struct Entry
    {
        const std::type_info* kind;
        std::uint64_t key;
        std::uint64_t version;
        std::shared_future<std::shared_ptr<const void>> result;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

} // namespace Engine
