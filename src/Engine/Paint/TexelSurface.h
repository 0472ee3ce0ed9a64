#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Bounds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{
class Mesh;
}

namespace Engine::Paint
{

// The surface points behind a texture: for every texel the mesh's UV layout covers, the
// object-space position there (16 bytes per used texel with its pixel index). Baked once by rasterising each
// triangle in UV space; texels no triangle covers are unused and are never painted or counted.
//
// A texel counts as covered when its square overlaps a triangle's UV footprint (not only when
// its centre does), so island borders get painted too and bilinear sampling shows no seams.
// Texels whose centre lies inside a triangle take the exact barycentric point; border texels
// take the nearest point of the nearest triangle. Where UV triangles overlap, the first wins.
//
// The used texels are stored sorted by the cell of a uniform grid over their positions, so
// that a brush visits only the texels near it.
class TexelSurface
{
public:
    // Throws std::invalid_argument when the size is not positive or above 8192 x 8192, the mesh
    // lacks the UV channel (the channel must hold one value per vertex) or a triangle indexes
    // past the vertices.
    static std::shared_ptr<const TexelSurface> Bake(const Mesh& mesh, int width, int height,
                                                    int uvChannel = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t UsedTexelCount() const { return pixel_.size(); }
    // O(log rows) through the pixel-order runs.
    bool IsUsed(int x, int y) const;
    // The entry of texel (x, y), or -1 when it is unused or outside the texture. A search over
    // the entries (no texel-to-entry map is kept): for tools and tests, not per-texel work.
    std::int32_t EntryAt(int x, int y) const;

    // Entries, in grid order. Pixel indices are y * width + x.
    const std::vector<std::uint32_t>& PixelIndices() const { return pixel_; }
    const std::vector<Vector3>& Positions() const { return position_; }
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

    // Calls visit(entry) for every entry in a grid cell that overlaps the object-space box;
    // the caller does the exact test. Entries of one grid row are visited as one run.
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
    // cell of the box once; every cell is CellSize() across).
    template <class Keep, class F>
    void ForEachRun(Vector3 boxMin, Vector3 boxMax, Keep&& keepCell, F&& visit) const
    {
        if (pixel_.empty() || !glm::all(glm::lessThanEqual(boxMin, boxMax)))
            return;
        const glm::ivec3 lo = CellOf(boxMin);
        const glm::ivec3 hi = CellOf(boxMax);
        if (boxMax.x < gridOrigin_.x || boxMax.y < gridOrigin_.y || boxMax.z < gridOrigin_.z)
            return;
        const Vector3 gridMax = gridOrigin_ + Vector3(dims_) * cellSize_;
        if (boxMin.x > gridMax.x || boxMin.y > gridMax.y || boxMin.z > gridMax.z)
            return;
        for (int z = lo.z; z <= hi.z; ++z)
            for (int y = lo.y; y <= hi.y; ++y)
            {
                const std::size_t row = (static_cast<std::size_t>(z) * dims_.y + y) * dims_.x;
                std::uint32_t runBegin = cellStart_[row + lo.x];
                std::uint32_t runEnd = runBegin;
                for (int x = lo.x; x <= hi.x; ++x)
                {
                    const std::uint32_t begin = cellStart_[row + x];
                    const std::uint32_t end = cellStart_[row + x + 1];
                    if (begin == end)
                        continue;
                    if (keepCell(gridOrigin_ + (Vector3(x, y, z) + 0.5f) * cellSize_))
                    {
                        if (begin != runEnd)
                        {
                            if (runBegin != runEnd)
                                visit(runBegin, runEnd);
                            runBegin = begin;
                        }
                        runEnd = end;
                    }
                }
                if (runBegin != runEnd)
                    visit(runBegin, runEnd);
            }
    }
    Vector3 CellSize() const { return cellSize_; }

private:
    TexelSurface() = default;

    glm::ivec3 CellOf(Vector3 p) const
    {
        const Vector3 c = glm::floor((p - gridOrigin_) / cellSize_);
        return glm::clamp(glm::ivec3(glm::clamp(c, Vector3(-1.0f), Vector3(dims_))), glm::ivec3(0),
                          dims_ - 1);
    }
    void BuildGrid(float surfaceArea, std::vector<std::uint32_t>& pixel, std::vector<Vector3>& position);

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixel_;
    std::vector<PixelRun> runs_;
    std::vector<Vector3> position_;
    Bounds bounds_;
    Vector3 gridOrigin_{0.0f};
    // Per axis: a long thin mesh needs longer cells along its length to stay covered.
    Vector3 cellSize_{1.0f};
    glm::ivec3 dims_{1};
    std::vector<std::uint32_t> cellStart_;
};

} // namespace Engine::Paint
