#include "Engine/Paint/TexelSurface.h"

#include "Engine/Render/Mesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

namespace Engine::Paint
{
namespace
{
// Pixel indices stay exact through the float and double arithmetic of strokes below this.
constexpr long long MaxTexels = 1ll << 26;

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

// A triangle in pixel space (texel (x, y) spans [x, x+1] x [y, y+1]) with its surface data.
struct UvTriangle
{
    Vector2 uv[3];
    Vector3 position[3];
    float area2; // signed, twice the pixel-space area
};

Vector3 Weights(const UvTriangle& t, Vector2 p)
{
    const float w0 = Cross(t.uv[2] - t.uv[1], p - t.uv[1]) / t.area2;
    const float w1 = Cross(t.uv[0] - t.uv[2], p - t.uv[2]) / t.area2;
    return {w0, w1, 1.0f - w0 - w1};
}

Vector3 PositionAt(const UvTriangle& t, Vector3 w)
{
    return t.position[0] * w.x + t.position[1] * w.y + t.position[2] * w.z;
}

// Separating-axis test of texel square [x, x+1] x [y, y+1] against the triangle; touching
// along an edge or at a corner is not an overlap.
bool SquareOverlaps(const UvTriangle& t, float x, float y)
{
    constexpr float eps = 1e-4f;
    const Vector2 lo = glm::min(glm::min(t.uv[0], t.uv[1]), t.uv[2]);
    const Vector2 hi = glm::max(glm::max(t.uv[0], t.uv[1]), t.uv[2]);
    if (hi.x <= x + eps || lo.x >= x + 1.0f - eps || hi.y <= y + eps || lo.y >= y + 1.0f - eps)
        return false;
    const Vector2 corners[4] = {{x, y}, {x + 1.0f, y}, {x, y + 1.0f}, {x + 1.0f, y + 1.0f}};
    for (int e = 0; e < 3; ++e)
    {
        const Vector2 a = t.uv[e];
        const Vector2 b = t.uv[(e + 1) % 3];
        const Vector2 n(a.y - b.y, b.x - a.x);
        const float edge = glm::dot(n, a);
        const float apex = glm::dot(n, t.uv[(e + 2) % 3]);
        const float triLo = std::min(edge, apex);
        const float triHi = std::max(edge, apex);
        float sqLo = std::numeric_limits<float>::max();
        float sqHi = std::numeric_limits<float>::lowest();
        for (const Vector2& c : corners)
        {
            const float d = glm::dot(n, c);
            sqLo = std::min(sqLo, d);
            sqHi = std::max(sqHi, d);
        }
        const float margin = eps * glm::length(n);
        if (triHi <= sqLo + margin || sqHi <= triLo + margin)
            return false;
    }
    return true;
}

// Barycentric weights of the triangle point nearest to p, and the squared distance to it.
Vector3 NearestWeights(const UvTriangle& t, Vector2 p, float& distance2)
{
    const Vector3 inside = Weights(t, p);
    if (inside.x >= 0.0f && inside.y >= 0.0f && inside.z >= 0.0f)
    {
        distance2 = 0.0f;
        return inside;
    }
    distance2 = std::numeric_limits<float>::max();
    Vector3 best(1.0f, 0.0f, 0.0f);
    for (int e = 0; e < 3; ++e)
    {
        const int i = e;
        const int j = (e + 1) % 3;
        const Vector2 d = t.uv[j] - t.uv[i];
        const float length2 = glm::dot(d, d);
        const float s = length2 > 0.0f ? Math::Clamp01(glm::dot(p - t.uv[i], d) / length2) : 0.0f;
        const Vector2 q = t.uv[i] + d * s;
        const float q2 = glm::dot(p - q, p - q);
        if (q2 < distance2)
        {
            distance2 = q2;
            best = Vector3(0.0f);
            best[i] = 1.0f - s;
            best[j] = s;
        }
    }
    return best;
}

struct TexelRange
{
    int x0, x1, y0, y1; // inclusive
};

TexelRange Clip(float x0, float x1, float y0, float y1, int width, int height)
{
    auto clampTo = [](float v, int size)
    { return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(size))); };
    return {std::max(0, clampTo(x0, width)), std::min(width - 1, clampTo(x1, width)),
            std::max(0, clampTo(y0, height)), std::min(height - 1, clampTo(y1, height))};
}

// Append-only storage in fixed chunks: growing it never copies, where a vector's doubling would
// hold the old and the new array at once at the bake's peak.
template <class T> class Chunked
{
public:
    void Push(T value)
    {
        if (size_ % TexelSurface::ChunkSize == 0)
            chunks_.push_back(std::make_unique_for_overwrite<T[]>(TexelSurface::ChunkSize));
        chunks_.back()[size_ % TexelSurface::ChunkSize] = value;
        ++size_;
    }
    T& operator[](std::size_t i)
    {
        return chunks_[i >> TexelSurface::ChunkShift][i % TexelSurface::ChunkSize];
    }
    std::size_t Size() const { return size_; }
    void Free(std::size_t chunk) { chunks_[chunk].reset(); }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t size_ = 0;
};

// In-place bucket sort (American flag sort) of entries [begin, end) by key(i) < buckets; on
// return start[k] is the first entry of bucket k (start[buckets] == end). Every swap puts one
// entry into its bucket for good, so it needs no second array of entries.
template <class E, class Key>
void FlagSort(E& entries, std::uint32_t begin, std::uint32_t end, std::uint32_t buckets, Key&& key,
              std::vector<std::uint32_t>& start, std::vector<std::uint32_t>& next)
{
    start.assign(buckets + 1, 0);
    for (std::uint32_t i = begin; i < end; ++i)
        ++start[key(i) + 1];
    start[0] = begin;
    for (std::uint32_t k = 0; k < buckets; ++k)
        start[k + 1] += start[k];
    next.assign(start.begin(), start.end() - 1);
    for (std::uint32_t k = 0; k < buckets; ++k)
        while (next[k] < start[k + 1])
        {
            const std::uint32_t i = next[k];
            const std::uint32_t home = key(i);
            if (home == k)
                ++next[k];
            else
                entries.Swap(i, next[home]++);
        }
}

// Sorts entries [begin, end) by their cell key in place: a bucket pass on eight bits of it, the
// highest first, then each bucket on the next eight; short ranges by insertion. A pass writes to
// at most 256 places at a time, which keeps its swaps within the caches.
template <class E>
void SortByCell(E& entries, std::uint32_t begin, std::uint32_t end, int shift,
                std::vector<std::uint32_t>& start, std::vector<std::uint32_t>& next)
{
    if (end - begin <= 32)
    {
        for (std::uint32_t i = begin + 1; i < end; ++i)
            for (std::uint32_t j = i; j > begin && entries.cell[j] < entries.cell[j - 1]; --j)
                entries.Swap(j, j - 1);
        return;
    }
    FlagSort(
        entries, begin, end, 256, [&](std::uint32_t i) { return (entries.cell[i] >> shift) & 0xffu; }, start,
        next);
    if (shift == 0)
        return;
    std::array<std::uint32_t, 257> bucket{};
    std::copy(start.begin(), start.end(), bucket.begin());
    for (std::size_t b = 0; b < 256; ++b)
        if (bucket[b + 1] - bucket[b] > 1)
            SortByCell(entries, bucket[b], bucket[b + 1], shift - 8, start, next);
}
} // namespace

// The entries while baking: positions as x, y, z per entry in chunks that StoreEntries turns
// into the surface's blocks in place, and full pixel indices.
struct TexelSurface::Entries
{
    std::vector<std::unique_ptr<float[]>> position;
    Chunked<std::uint32_t> pixel;
    // While sorting into grid order: row << 10 | x of the entry's cell (at most 1024 cells per axis).
    Chunked<std::uint32_t> cell;

    std::size_t Size() const { return pixel.Size(); }
    float* At(std::size_t i) { return position[i >> ChunkShift].get() + 3 * (i % ChunkSize); }
    Vector3 Get(std::size_t i)
    {
        const float* f = At(i);
        return {f[0], f[1], f[2]};
    }
    void SetPosition(std::size_t i, Vector3 v)
    {
        float* f = At(i);
        f[0] = v.x;
        f[1] = v.y;
        f[2] = v.z;
    }
    void Push(std::uint32_t p, Vector3 v)
    {
        if (Size() % ChunkSize == 0)
            position.push_back(std::make_unique_for_overwrite<float[]>(3 * ChunkSize));
        pixel.Push(p);
        SetPosition(Size() - 1, v);
    }
    void Swap(std::size_t i, std::size_t j)
    {
        std::swap_ranges(At(i), At(i) + 3, At(j));
        std::swap(pixel[i], pixel[j]);
        std::swap(cell[i], cell[j]);
    }
};

std::string TexelSurface::BakeProblem(int width, int height, int uvChannel)
{
    if (width <= 0 || height <= 0)
        return "TexelSurface: texture size must be positive, got " + std::to_string(width) + "x" +
               std::to_string(height);
    if (static_cast<long long>(width) * height > MaxTexels)
        return "TexelSurface: " + std::to_string(width) + "x" + std::to_string(height) +
               " is too large to paint";
    if (uvChannel < 0 || uvChannel >= Mesh::UvChannels)
        return "TexelSurface: no UV channel " + std::to_string(uvChannel);
    return {};
}

void TexelSurface::CheckBakeable(int width, int height, int uvChannel)
{
    if (std::string problem = BakeProblem(width, height, uvChannel); !problem.empty())
        throw std::invalid_argument(problem);
}

std::uint64_t TexelSurface::SharedKey(int width, int height, int uvChannel)
{
    // Checked sizes are at most MaxTexels (27 bits) each and channels below 8 (3 bits).
    static_assert(MaxTexels < (1ll << 28) && Mesh::UvChannels <= 8);
    return static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint64_t>(height) << 3 |
           static_cast<std::uint64_t>(uvChannel);
}

std::shared_ptr<const TexelSurface> TexelSurface::Shared(const Mesh& mesh, int width, int height,
                                                         int uvChannel)
{
    CheckBakeable(width, height, uvChannel);
    return mesh.Derive<TexelSurface>(SharedKey(width, height, uvChannel),
                                     [&] { return Bake(mesh, width, height, uvChannel); });
}

std::function<void()> TexelSurface::SharedLater(const Mesh& mesh, int width, int height, int uvChannel)
{
    CheckBakeable(width, height, uvChannel);
    return mesh.DeriveLater<TexelSurface>(SharedKey(width, height, uvChannel),
                                          [&mesh, width, height, uvChannel]
                                          { return Bake(mesh, width, height, uvChannel); });
}

MeshDerivedCache::State TexelSurface::SharedState(const Mesh& mesh, int width, int height, int uvChannel)
{
    if (!BakeProblem(width, height, uvChannel).empty())
        return MeshDerivedCache::State::None; // never baked
    return mesh.DerivedState<TexelSurface>(SharedKey(width, height, uvChannel));
}

std::shared_ptr<const TexelSurface> TexelSurface::Bake(const Mesh& mesh, int width, int height, int uvChannel)
{
    CheckBakeable(width, height, uvChannel);
    const auto& uv = mesh.uv[static_cast<std::size_t>(uvChannel)];
    if (uv.size() != mesh.vertices.size() || uv.empty())
        throw std::invalid_argument("TexelSurface: mesh '" + mesh.name + "' has " +
                                    std::to_string(uv.size()) + " values in UV channel " +
                                    std::to_string(uvChannel) + " for " +
                                    std::to_string(mesh.vertices.size()) + " vertices");

    // One sub-mesh (the usual case) is read in place: a copy of its indices would be a large part
    // of a small layer's bake peak.
    std::vector<std::uint32_t> merged;
    const std::vector<std::uint32_t>& indices =
        mesh.SubMeshCount() == 1 ? mesh.GetTriangles(0) : (merged = mesh.Triangles());
    // The vertex arrays are public and may have shrunk since the triangles were set.
    for (const std::uint32_t index : indices)
        if (index >= mesh.vertices.size())
            throw std::invalid_argument("TexelSurface: mesh '" + mesh.name + "' has a triangle index " +
                                        std::to_string(index) + " past its " +
                                        std::to_string(mesh.vertices.size()) + " vertices");
    const Vector2 scale(static_cast<float>(width), static_cast<float>(height));

    // Triangles are set up from the mesh as each pass reaches them rather than kept: at 64 bytes
    // each they would be a large part of a small layer's bake peak.
    auto triangleAt = [&](std::size_t k, UvTriangle& t)
    {
        for (int v = 0; v < 3; ++v)
        {
            const std::uint32_t index = indices[k + static_cast<std::size_t>(v)];
            t.uv[v] = Vector2(uv[index]) * scale;
            t.position[v] = mesh.vertices[index];
        }
        t.area2 = Cross(t.uv[1] - t.uv[0], t.uv[2] - t.uv[0]);
        return std::abs(t.area2) > 1e-9f; // degenerate in UV space: it owns no texels
    };
    auto forEachTriangle = [&](auto&& visit)
    {
        UvTriangle t{};
        for (std::size_t k = 0; k + 2 < indices.size(); k += 3)
            if (triangleAt(k, t))
                visit(t);
    };
    float surfaceArea = 0.0f;
    forEachTriangle(
        [&](const UvTriangle& t)
        {
            const Vector3 face = glm::cross(t.position[1] - t.position[0], t.position[2] - t.position[0]);
            surfaceArea += glm::length(face) * 0.5f;
        });

    auto surface = std::shared_ptr<TexelSurface>(new TexelSurface());
    surface->width_ = width;
    surface->height_ = height;
    // Texel to entry, needed only while baking.
    std::vector<std::int32_t> entryOf(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1);
    Entries entries;

    // Texel centres inside a triangle: exact barycentric points.
    forEachTriangle(
        [&](const UvTriangle& t)
        {
            const Vector2 lo = glm::min(glm::min(t.uv[0], t.uv[1]), t.uv[2]);
            const Vector2 hi = glm::max(glm::max(t.uv[0], t.uv[1]), t.uv[2]);
            const TexelRange r = Clip(std::ceil(lo.x - 0.5f), std::floor(hi.x - 0.5f), std::ceil(lo.y - 0.5f),
                                      std::floor(hi.y - 0.5f), width, height);
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0; x <= r.x1; ++x)
                {
                    const std::size_t p = static_cast<std::size_t>(y) * width + x;
                    if (entryOf[p] >= 0)
                        continue;
                    const Vector3 w = Weights(t, {x + 0.5f, y + 0.5f});
                    if (w.x < 0.0f || w.y < 0.0f || w.z < 0.0f)
                        continue;
                    entryOf[p] = static_cast<std::int32_t>(entries.Size());
                    entries.Push(static_cast<std::uint32_t>(p), PositionAt(t, w));
                }
        });

    // Texels a triangle only partly covers: the nearest point of the nearest triangle.
    const std::size_t firstBorder = entries.Size();
    Chunked<float> borderDistance;
    forEachTriangle(
        [&](const UvTriangle& t)
        {
            const Vector2 lo = glm::min(glm::min(t.uv[0], t.uv[1]), t.uv[2]);
            const Vector2 hi = glm::max(glm::max(t.uv[0], t.uv[1]), t.uv[2]);
            const TexelRange r = Clip(std::floor(lo.x), std::ceil(hi.x) - 1.0f, std::floor(lo.y),
                                      std::ceil(hi.y) - 1.0f, width, height);
            for (int y = r.y0; y <= r.y1; ++y)
                for (int x = r.x0; x <= r.x1; ++x)
                {
                    const std::size_t p = static_cast<std::size_t>(y) * width + x;
                    const std::int32_t existing = entryOf[p];
                    if (existing >= 0 && static_cast<std::size_t>(existing) < firstBorder)
                        continue;
                    if (!SquareOverlaps(t, static_cast<float>(x), static_cast<float>(y)))
                        continue;
                    float distance2 = 0.0f;
                    const Vector3 w = NearestWeights(t, {x + 0.5f, y + 0.5f}, distance2);
                    if (existing < 0)
                    {
                        entryOf[p] = static_cast<std::int32_t>(entries.Size());
                        entries.Push(static_cast<std::uint32_t>(p), PositionAt(t, w));
                        borderDistance.Push(distance2);
                        continue;
                    }
                    const auto entry = static_cast<std::size_t>(existing);
                    float& best = borderDistance[entry - firstBorder];
                    if (distance2 >= best)
                        continue;
                    best = distance2;
                    entries.SetPosition(entry, PositionAt(t, w));
                }
        });

    for (std::size_t p = 0; p < entryOf.size(); ++p)
    {
        if (entryOf[p] < 0)
            continue;
        auto& runs = surface->runs_;
        if (!runs.empty() && runs.back().first + runs.back().count == p)
            ++runs.back().count;
        else
            runs.push_back({static_cast<std::uint32_t>(p), 1});
    }
    surface->runs_.shrink_to_fit();
    // Freed before the grid is built, to keep the bake's peak down.
    std::vector<std::int32_t>().swap(entryOf);
    borderDistance = {};
    surface->BuildGrid(surfaceArea, entries);
    return surface;
}

bool TexelSurface::IsUsed(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return false;
    const auto p = static_cast<std::uint32_t>(y * width_ + x);
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), p,
                                        [](std::uint32_t v, const PixelRun& r) { return v < r.first; });
    return after != runs_.begin() && p - std::prev(after)->first < std::prev(after)->count;
}

std::int32_t TexelSurface::EntryAt(int x, int y) const
{
    if (!IsUsed(x, y))
        return -1;
    const auto p = static_cast<std::uint32_t>(y * width_ + x);
    std::size_t entry = 0;
    while (PixelIndex(entry) != p)
        ++entry;
    return static_cast<std::int32_t>(entry);
}

std::size_t TexelSurface::MemoryBytes() const
{
    const std::size_t lastChunk = count_ % ChunkSize == 0 ? ChunkSize : count_ % ChunkSize;
    const std::size_t positions =
        count_ == 0 ? 0 : (chunk_.size() - 1) * ChunkSize + (lastChunk + Lanes - 1) / Lanes * Lanes;
    auto bytes = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
    return positions * 3 * sizeof(float) + bytes(chunk_) + bytes(chunkStart_) + bytes(runs_) + bytes(base_) +
           bytes(offset_) + bytes(far_) + bytes(rowFirst_) + bytes(cellX_) + bytes(cellBegin_);
}

void TexelSurface::BuildGrid(float surfaceArea, Entries& entries)
{
    count_ = entries.Size();
    if (count_ == 0)
        return;
    Vector3 lo = entries.Get(0);
    Vector3 hi = lo;
    for (std::size_t i = 1; i < count_; ++i)
    {
        const Vector3 p = entries.Get(i);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);

    // Cells sized so that one crossing the surface holds about a hundred texels: a stroke then
    // walks few cells and hands out long runs, for a few more entries tested at its rim (a
    // quarter of the cost per texel, measured against two dozen per cell). The cell count stays
    // in proportion to the texel count, whatever the shape.
    constexpr float texelsPerCell = 96.0f;
    const Vector3 extent = glm::max(hi - lo, Vector3(1e-6f));
    const float density = surfaceArea > 0.0f ? static_cast<float>(count_) / surfaceArea : 0.0f;
    float cell =
        density > 0.0f ? std::sqrt(texelsPerCell / density) : std::max({extent.x, extent.y, extent.z});
    constexpr float maxCellsPerAxis = 1024.0f;
    const double maxCells = 2.0 * static_cast<double>(count_) + 64.0;
    for (;;)
    {
        // An axis that would need more cells than the cap gets longer cells instead, so the grid
        // always covers the whole box (a capped count with even cells left the ends of long strips
        // outside it, where queries found nothing).
        cellSize_ = glm::max(Vector3(cell), extent / maxCellsPerAxis);
        dims_ = glm::clamp(glm::ivec3(glm::ceil(extent / cellSize_)), glm::ivec3(1),
                           glm::ivec3(static_cast<int>(maxCellsPerAxis)));
        if (static_cast<double>(dims_.x) * dims_.y * dims_.z <= maxCells)
            break;
        cell *= 1.25f;
    }
    // Centre the grid on the box so that points on its faces fall inside.
    gridOrigin_ = lo - (Vector3(dims_) * cellSize_ - (hi - lo)) * 0.5f;

    // Grid order (by row, then by x within each row), sorted in place. Only non-empty cells are
    // kept, so the table costs per cell that holds texels rather than per cell of the box.
    const auto rows = static_cast<std::uint32_t>(dims_.y * dims_.z);
    const auto count = static_cast<std::uint32_t>(count_);
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> next;
    // Each entry's cell, worked out once: the texel-to-entry map is gone by now, so the bake's
    // peak does not grow by it.
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const glm::ivec3 c = CellOf(entries.Get(i));
        entries.cell.Push(static_cast<std::uint32_t>(c.z * dims_.y + c.y) << 10 |
                          static_cast<std::uint32_t>(c.x));
    }
    const auto topBit = static_cast<int>(std::bit_width((rows - 1) << 10 | 1023u)) - 1;
    SortByCell(entries, 0, count, topBit / 8 * 8, start, next);
    rowFirst_.assign(rows + 1, 0);
    std::uint32_t row = 0;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const std::uint32_t key = entries.cell[i];
        if (i > 0 && key == entries.cell[i - 1])
            continue;
        for (; row <= key >> 10; ++row)
            rowFirst_[row] = static_cast<std::uint32_t>(cellX_.size());
        cellX_.push_back(static_cast<std::uint16_t>(key & 1023u));
        cellBegin_.push_back(i);
    }
    for (; row < rows; ++row)
        rowFirst_[row] = static_cast<std::uint32_t>(cellX_.size());
    rowFirst_[rows] = static_cast<std::uint32_t>(cellX_.size());
    cellBegin_.push_back(count);
    cellX_.shrink_to_fit();
    cellBegin_.shrink_to_fit();
    entries.cell = {};
    StoreEntries(entries);
}

void TexelSurface::StoreEntries(Entries& entries)
{
    const std::size_t groups = (count_ + BaseGroup - 1) / BaseGroup;
    base_.resize(groups);
    offset_.assign(groups * BaseGroup, 0);
    for (std::size_t chunk = 0; chunk < entries.position.size(); ++chunk)
    {
        const std::size_t first = chunk * ChunkSize;
        const std::size_t n = std::min<std::size_t>(ChunkSize, count_ - first);
        // A group's pixels as offsets from its lowest when they span less than 16 bits (texels
        // close in space are mostly close in the texture), else in full.
        for (std::size_t g = first; g < first + n; g += BaseGroup)
        {
            const std::size_t groupEnd = std::min(g + BaseGroup, count_);
            std::uint32_t low = entries.pixel[g];
            std::uint32_t high = low;
            for (std::size_t i = g; i < groupEnd; ++i)
            {
                low = std::min(low, entries.pixel[i]);
                high = std::max(high, entries.pixel[i]);
            }
            if (high - low <= 0xffffu)
            {
                base_[g >> BaseShift] = low;
                for (std::size_t i = g; i < groupEnd; ++i)
                    offset_[i] = static_cast<std::uint16_t>(entries.pixel[i] - low);
            }
            else
            {
                base_[g >> BaseShift] = FarGroup | static_cast<std::uint32_t>(far_.size());
                for (std::size_t i = g; i < g + BaseGroup; ++i)
                    far_.push_back(i < groupEnd ? entries.pixel[i] : 0u);
            }
        }
        entries.pixel.Free(chunk);

        // x, y, z per entry become Lanes-wide blocks of x, then y, then z, in the same memory. The
        // last chunk is cut to whole blocks.
        const std::size_t blocks = (n + Lanes - 1) / Lanes;
        std::unique_ptr<float[]> position = std::move(entries.position[chunk]);
        if (n < ChunkSize)
        {
            auto cut = std::make_unique<float[]>(blocks * Lanes * 3);
            std::copy(position.get(), position.get() + 3 * n, cut.get());
            position = std::move(cut);
        }
        for (std::size_t b = 0; b < blocks; ++b)
        {
            float* block = position.get() + b * 3 * Lanes;
            std::array<float, 3 * Lanes> xyz{};
            const std::size_t lanes = std::min<std::size_t>(Lanes, n - b * Lanes);
            std::copy(block, block + 3 * lanes, xyz.begin());
            for (std::size_t lane = 0; lane < Lanes; ++lane)
                for (std::size_t axis = 0; axis < 3; ++axis)
                    block[axis * Lanes + lane] = xyz[lane * 3 + axis];
        }
        chunkStart_.push_back(position.get());
        chunk_.push_back(std::move(position));
    }
    far_.shrink_to_fit();
}

} // namespace Engine::Paint
