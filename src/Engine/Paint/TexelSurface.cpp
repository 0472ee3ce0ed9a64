#include "Engine/Paint/TexelSurface.h"

#include "Engine/Render/Mesh.h"

#include <algorithm>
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
} // namespace

std::shared_ptr<const TexelSurface> TexelSurface::Bake(const Mesh& mesh, int width, int height, int uvChannel)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("TexelSurface: texture size must be positive, got " +
                                    std::to_string(width) + "x" + std::to_string(height));
    if (static_cast<long long>(width) * height > MaxTexels)
        throw std::invalid_argument("TexelSurface: " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is too large to paint");
    if (uvChannel < 0 || uvChannel >= Mesh::UvChannels)
        throw std::invalid_argument("TexelSurface: no UV channel " + std::to_string(uvChannel));
    const auto& uv = mesh.uv[static_cast<std::size_t>(uvChannel)];
    if (uv.size() != mesh.vertices.size() || uv.empty())
        throw std::invalid_argument("TexelSurface: mesh '" + mesh.name + "' has " +
                                    std::to_string(uv.size()) + " values in UV channel " +
                                    std::to_string(uvChannel) + " for " +
                                    std::to_string(mesh.vertices.size()) + " vertices");

    const std::vector<std::uint32_t> indices = mesh.Triangles();
    // The vertex arrays are public and may have shrunk since the triangles were set.
    for (const std::uint32_t index : indices)
        if (index >= mesh.vertices.size())
            throw std::invalid_argument("TexelSurface: mesh '" + mesh.name + "' has a triangle index " +
                                        std::to_string(index) + " past its " +
                                        std::to_string(mesh.vertices.size()) + " vertices");
    const Vector2 scale(static_cast<float>(width), static_cast<float>(height));

    std::vector<UvTriangle> triangles;
    triangles.reserve(indices.size() / 3);
    float surfaceArea = 0.0f;
    for (std::size_t k = 0; k + 2 < indices.size(); k += 3)
    {
        UvTriangle t{};
        for (int v = 0; v < 3; ++v)
        {
            const std::uint32_t index = indices[k + static_cast<std::size_t>(v)];
            t.uv[v] = Vector2(uv[index]) * scale;
            t.position[v] = mesh.vertices[index];
        }
        t.area2 = Cross(t.uv[1] - t.uv[0], t.uv[2] - t.uv[0]);
        if (!(std::abs(t.area2) > 1e-9f))
            continue; // degenerate in UV space: it owns no texels
        const Vector3 face = glm::cross(t.position[1] - t.position[0], t.position[2] - t.position[0]);
        const float faceLength = glm::length(face);
        surfaceArea += faceLength * 0.5f;
        triangles.push_back(t);
    }

    auto surface = std::shared_ptr<TexelSurface>(new TexelSurface());
    surface->width_ = width;
    surface->height_ = height;
    // Texel to entry, needed only while baking.
    std::vector<std::int32_t> entryOf(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1);
    std::vector<std::uint32_t> pixel;
    std::vector<Vector3> position;

    // Texel centres inside a triangle: exact barycentric points.
    for (const UvTriangle& t : triangles)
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
                entryOf[p] = static_cast<std::int32_t>(pixel.size());
                pixel.push_back(static_cast<std::uint32_t>(p));
                position.push_back(PositionAt(t, w));
            }
    }

    // Texels a triangle only partly covers: the nearest point of the nearest triangle.
    const std::size_t firstBorder = pixel.size();
    std::vector<float> borderDistance;
    for (const UvTriangle& t : triangles)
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
                std::size_t entry = 0;
                if (existing < 0)
                {
                    entry = pixel.size();
                    entryOf[p] = static_cast<std::int32_t>(entry);
                    pixel.push_back(static_cast<std::uint32_t>(p));
                    position.emplace_back();
                    borderDistance.push_back(distance2);
                }
                else
                {
                    entry = static_cast<std::size_t>(existing);
                    if (distance2 >= borderDistance[entry - firstBorder])
                        continue;
                    borderDistance[entry - firstBorder] = distance2;
                }
                position[entry] = PositionAt(t, w);
            }
    }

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
    // Freed before the grid's copies are made, to keep the bake's peak down.
    std::vector<std::int32_t>().swap(entryOf);
    std::vector<float>().swap(borderDistance);
    surface->BuildGrid(surfaceArea, pixel, position);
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
    return static_cast<std::int32_t>(std::find(pixel_.begin(), pixel_.end(), p) - pixel_.begin());
}

void TexelSurface::BuildGrid(float surfaceArea, std::vector<std::uint32_t>& pixel,
                             std::vector<Vector3>& position)
{
    const std::size_t count = pixel.size();
    if (count == 0)
    {
        cellStart_.assign(2, 0);
        return;
    }
    Vector3 lo{0.0f};
    Vector3 hi{0.0f};
    Bounds::MinMax(position, lo, hi);
    bounds_ = Bounds::FromMinMax(lo, hi);

    // Cells sized so that one crossing the surface holds a couple of dozen texels; the cell
    // count stays in proportion to the texel count, whatever the shape.
    constexpr float texelsPerCell = 24.0f;
    const Vector3 extent = glm::max(hi - lo, Vector3(1e-6f));
    const float density = surfaceArea > 0.0f ? static_cast<float>(count) / surfaceArea : 0.0f;
    float cell =
        density > 0.0f ? std::sqrt(texelsPerCell / density) : std::max({extent.x, extent.y, extent.z});
    constexpr float maxCellsPerAxis = 1024.0f;
    const double maxCells = 2.0 * static_cast<double>(count) + 64.0;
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

    const std::size_t cells = static_cast<std::size_t>(dims_.x) * dims_.y * dims_.z;
    std::vector<std::uint32_t> cellOf(count);
    cellStart_.assign(cells + 1, 0);
    for (std::size_t i = 0; i < count; ++i)
    {
        const glm::ivec3 c = CellOf(position[i]);
        cellOf[i] =
            static_cast<std::uint32_t>((static_cast<std::size_t>(c.z) * dims_.y + c.y) * dims_.x + c.x);
        ++cellStart_[cellOf[i] + 1];
    }
    for (std::size_t c = 0; c < cells; ++c)
        cellStart_[c + 1] += cellStart_[c];

    std::vector<std::uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
    pixel_.resize(count);
    position_.resize(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint32_t slot = next[cellOf[i]]++;
        pixel_[slot] = pixel[i];
        position_[slot] = position[i];
    }
}

} // namespace Engine::Paint
