#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/MeshDerivedCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{
class Mesh;
}

namespace Engine::Paint
{

// The surface points behind a texture: for every texel the mesh's UV layout covers, the
// object-space position there. Baked once by rasterising each triangle in UV space; texels no
// triangle covers are unused and are never painted or counted.
//
// A texel counts as covered when its square overlaps a triangle's UV footprint (not only when
// its centre does), so island borders get painted too and bilinear sampling shows no seams.
// Texels whose centre lies inside a triangle take the exact barycentric point; border texels
// take the nearest point of the nearest triangle. Where UV triangles overlap, the first wins.
//
// The used texels (entries) are stored sorted by the cell of a uniform grid over their
// positions, so that a brush visits only the texels near it. About 14.2 bytes per entry:
// positions in chunks of Lanes-wide x/y/z blocks (12), pixel indices as 16-bit offsets from a
// base shared by BaseGroup entries (2, with full indices for a group whose texels lie far
// apart), and only the non-empty cells of the grid.
class TexelSurface
{
public:
    // Entries per block of positions: x of Lanes entries, then their y, then their z.
    static constexpr std::uint32_t Lanes = 8;
    // Entries per chunk of positions; a run handed out by ForEachRun stays inside one chunk.
    static constexpr std::uint32_t ChunkShift = 12;
    static constexpr std::uint32_t ChunkSize = 1u << ChunkShift;
    // Entries sharing one pixel base.
    static constexpr std::uint32_t BaseShift = 5;
    static constexpr std::uint32_t BaseGroup = 1u << BaseShift;
    // Marks a group stored as full pixel indices (the rest of the base is their index in Far()).
    static constexpr std::uint32_t FarGroup = 1u << 31;

    // Throws std::invalid_argument when the size is not positive or above 8192 x 8192, the mesh
    // lacks the UV channel (the channel must hold one value per vertex) or a triangle indexes
    // past the vertices.
    static std::shared_ptr<const TexelSurface> Bake(const Mesh& mesh, int width, int height,
                                                    int uvChannel = 0);
    // The bake kept with the mesh (Mesh::Derive): baked on the first call for the mesh's version,
    // the size and the channel, on the calling thread, and the same surface for every later call
    // (a call meanwhile on another thread waits for it). Throws like Bake, every time.
    static std::shared_ptr<const TexelSurface> Shared(const Mesh& mesh, int width, int height,
                                                      int uvChannel = 0);
    // Marks that bake as being made and returns the job that makes it, for another thread to run
    // while nobody changes the mesh (see Mesh::DeriveLater); Shared meanwhile waits for it. Throws
    // like Bake for a size or channel it cannot take.
    static std::function<void()> SharedLater(const Mesh& mesh, int width, int height, int uvChannel = 0);
    // Whether that bake is kept, being made (Shared would wait for it) or not started.
    static MeshDerivedCache::State SharedState(const Mesh& mesh, int width, int height, int uvChannel = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t UsedTexelCount() const { return count_; }
    // O(log rows) through the pixel-order runs.
    bool IsUsed(int x, int y) const;
    // The entry of texel (x, y), or -1 when it is unused or outside the texture. A search over
    // the entries (no texel-to-entry map is kept): for tools and tests, not per-texel work.
    std::int32_t EntryAt(int x, int y) const;

    Vector3 Position(std::size_t entry) const
    {
        const float* block = PositionBlock(entry);
        const std::size_t lane = entry % Lanes;
        return {block[lane], block[Lanes + lane], block[2 * Lanes + lane]};
    }
    // Pixel indices are y * width + x.
    std::uint32_t PixelIndex(std::size_t entry) const
    {
        const std::uint32_t base = base_[entry >> BaseShift];
        return (base & FarGroup) != 0 ? far_[(base & ~FarGroup) + entry % BaseGroup] : base + offset_[entry];
    }

    // Read-only sequences over the entries, in grid order.
    template <auto Get> class EntryView
    {
    public:
        class Iterator
        {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = decltype((std::declval<const TexelSurface&>().*Get)(0));
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = value_type;
            Iterator(const TexelSurface* s, std::size_t i) : surface_(s), i_(i) {}
            value_type operator*() const { return (surface_->*Get)(i_); }
            Iterator& operator++()
            {
                ++i_;
                return *this;
            }
            bool operator==(const Iterator& other) const { return i_ == other.i_; }

        private:
            const TexelSurface* surface_;
            std::size_t i_;
        };
        explicit EntryView(const TexelSurface* s) : surface_(s) {}
        auto operator[](std::size_t i) const { return (surface_->*Get)(i); }
        std::size_t size() const { return surface_->count_; }
        Iterator begin() const { return {surface_, 0}; }
        Iterator end() const { return {surface_, surface_->count_}; }

    private:
        const TexelSurface* surface_;
    };
    EntryView<&TexelSurface::PixelIndex> PixelIndices() const
    {
        return EntryView<&TexelSurface::PixelIndex>(this);
    }
    EntryView<&TexelSurface::Position> Positions() const { return EntryView<&TexelSurface::Position>(this); }

    // The Lanes-wide block of positions holding the entry (its first lane is entry & ~(Lanes-1)).
    const float* PositionBlock(std::size_t entry) const
    {
        return chunk_[entry >> ChunkShift].get() + (entry % ChunkSize) / Lanes * (3 * Lanes);
    }
    // Per chunk, its first block of positions.
    const float* const* PositionChunks() const { return chunkStart_.data(); }
    // Per BaseGroup entries: the pixel base, or FarGroup with the group's index into Far().
    const std::uint32_t* PixelBases() const { return base_.data(); }
    const std::uint16_t* PixelOffsets() const { return offset_.data(); }
    const std::uint32_t* Far() const { return far_.data(); }

    // The used texels in pixel order, as runs of consecutive pixel indices: what a full pass
    // over them reads linearly instead of in grid order.
    struct PixelRun
    {
        std::uint32_t first;
        std::uint32_t count;
    };
    const std::vector<PixelRun>& PixelRuns() const { return runs_; }
    // Object-space box of the used texels' positions.
    const Bounds& PositionBounds() const { return bounds_; }
    // Bytes held beyond the object itself.
    std::size_t MemoryBytes() const;

    // Calls visit(entry) for every entry in a grid cell that overlaps the object-space box;
    // the caller does the exact test.
    template <class F> void ForEachNear(Vector3 boxMin, Vector3 boxMax, F&& visit) const
    {
        ForEachRun(
            boxMin, boxMax, [](Vector3) { return true; },
            [&](std::uint32_t begin, std::uint32_t end)
            {
                for (std::uint32_t i = begin; i < end; ++i)
                    visit(static_cast<std::size_t>(i));
            });
    }

    // Like ForEachNear, but hands out runs of consecutive entries: visit(begin, end) for the
    // entries of neighbouring cells that keepCell(cellCentre) accepts (it sees each non-empty
    // cell of the box once; every cell is CellSize() across). A run never crosses a chunk.
    template <class Keep, class F>
    void ForEachRun(Vector3 boxMin, Vector3 boxMax, Keep&& keepCell, F&& visit) const
    {
        if (count_ == 0 || !glm::all(glm::lessThanEqual(boxMin, boxMax)))
            return;
        if (boxMax.x < gridOrigin_.x || boxMax.y < gridOrigin_.y || boxMax.z < gridOrigin_.z)
            return;
        const Vector3 gridMax = gridOrigin_ + Vector3(dims_) * cellSize_;
        if (boxMin.x > gridMax.x || boxMin.y > gridMax.y || boxMin.z > gridMax.z)
            return;
        const glm::ivec3 lo = CellOf(boxMin);
        const glm::ivec3 hi = CellOf(boxMax);
        auto emit = [&](std::uint32_t begin, std::uint32_t end)
        {
            while (begin >> ChunkShift != (end - 1) >> ChunkShift)
            {
                const std::uint32_t split = (begin | (ChunkSize - 1)) + 1;
                visit(begin, split);
                begin = split;
            }
            visit(begin, end);
        };
        for (int z = lo.z; z <= hi.z; ++z)
            for (int y = lo.y; y <= hi.y; ++y)
            {
                const std::size_t row = static_cast<std::size_t>(z) * dims_.y + y;
                const std::uint32_t rowEnd = rowFirst_[row + 1];
                std::uint32_t c = static_cast<std::uint32_t>(
                    std::lower_bound(cellX_.begin() + rowFirst_[row], cellX_.begin() + rowEnd,
                                     static_cast<std::uint16_t>(lo.x)) -
                    cellX_.begin());
                std::uint32_t runBegin = 0;
                std::uint32_t runEnd = 0;
                for (; c < rowEnd && cellX_[c] <= hi.x; ++c)
                {
                    if (!keepCell(gridOrigin_ + (Vector3(cellX_[c], y, z) + 0.5f) * cellSize_))
                        continue;
                    const std::uint32_t begin = cellBegin_[c];
                    if (begin != runEnd)
                    {
                        if (runBegin != runEnd)
                            emit(runBegin, runEnd);
                        runBegin = begin;
                    }
                    runEnd = cellBegin_[c + 1];
                }
                if (runBegin != runEnd)
                    emit(runBegin, runEnd);
            }
    }
    Vector3 CellSize() const { return cellSize_; }

private:
    TexelSurface() = default;

    // Why Bake cannot take the size or channel; empty when it can.
    static std::string BakeProblem(int width, int height, int uvChannel);
    // Throws std::invalid_argument with BakeProblem's reason.
    static void CheckBakeable(int width, int height, int uvChannel);
    // One key per size and channel that CheckBakeable lets through.
    static std::uint64_t SharedKey(int width, int height, int uvChannel);

    glm::ivec3 CellOf(Vector3 p) const
    {
        const Vector3 c = glm::floor((p - gridOrigin_) / cellSize_);
        return glm::clamp(glm::ivec3(glm::clamp(c, Vector3(-1.0f), Vector3(dims_))), glm::ivec3(0),
                          dims_ - 1);
    }
    struct Entries;
    void BuildGrid(float surfaceArea, Entries& entries);
    void StoreEntries(Entries& entries);

    int width_ = 0;
    int height_ = 0;
    std::size_t count_ = 0;
    std::vector<PixelRun> runs_;
    // Positions, ChunkSize entries each, as Lanes-wide x/y/z blocks.
    std::vector<std::unique_ptr<float[]>> chunk_;
    std::vector<const float*> chunkStart_;
    std::vector<std::uint32_t> base_;
    std::vector<std::uint16_t> offset_;
    std::vector<std::uint32_t> far_;
    Bounds bounds_;
    Vector3 gridOrigin_{0.0f};
    // Per axis: a long thin mesh needs longer cells along its length to stay covered.
    Vector3 cellSize_{1.0f};
    glm::ivec3 dims_{1};
    // The non-empty cells in grid order: row (z * dims.y + y) r holds cells rowFirst_[r] up to
    // rowFirst_[r + 1], each with its x and first entry (cellBegin_ ends with the entry count).
    std::vector<std::uint32_t> rowFirst_;
    std::vector<std::uint16_t> cellX_;
    std::vector<std::uint32_t> cellBegin_;
};

} // namespace Engine::Paint
