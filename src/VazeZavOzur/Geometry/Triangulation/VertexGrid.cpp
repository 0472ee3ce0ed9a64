#include "VazeZavOzur/Geometry/Triangulation/VertexGrid.h"

#include "VazeZavOzur/Geometry/Triangulation/Triangulator.h"

#include <algorithm>
#include <cmath>

namespace VazeZavOzur::Geometry::Triangulation
{

namespace
{
constexpr int kMaxCellsPerAxis = 4096;
}

VertexGrid::VertexGrid(const std::vector<Engine::Vector3>& points) : points_(points)
{
    const int count = static_cast<int>(points.size());
    if (count == 0)
    {
        cellStart_.assign(2, 0);
        return;
    }
    float maxX = points[0].x;
    float maxY = points[0].y;
    minX_ = maxX;
    minY_ = maxY;
    for (const auto& p : points)
    {
        minX_ = std::min(minX_, p.x);
        minY_ = std::min(minY_, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    const float width = maxX - minX_;
    const float height = maxY - minY_;
    // About one point per cell, with cells shaped like the bounding box.
    if (width > 0.0f && height > 0.0f)
    {
        const double aspect = static_cast<double>(width) / height;
        columns_ = static_cast<int>(std::lround(std::sqrt(count * aspect)));
        rows_ = static_cast<int>(std::lround(std::sqrt(count / aspect)));
    }
    else if (width > 0.0f)
        columns_ = count;
    else if (height > 0.0f)
        rows_ = count;
    columns_ = std::clamp(columns_, 1, kMaxCellsPerAxis);
    rows_ = std::clamp(rows_, 1, kMaxCellsPerAxis);
    cellsPerX_ = width > 0.0f ? columns_ / width : 0.0f;
    cellsPerY_ = height > 0.0f ? rows_ / height : 0.0f;

    const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    cellStart_.assign(cells + 1, 0);
    std::vector<int> cellOf(points.size());
    for (int i = 0; i < count; ++i)
    {
        cellOf[i] = CellX(points[i].x) + CellY(points[i].y) * columns_;
        ++cellStart_[cellOf[i] + 1];
    }
    for (std::size_t c = 0; c < cells; ++c)
        cellStart_[c + 1] += cellStart_[c];
    items_.resize(points.size());
    std::vector<int> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (int i = 0; i < count; ++i)
        items_[fill[cellOf[i]]++] = i;
}

int VertexGrid::CellX(float x) const
{
    return std::clamp(static_cast<int>((x - minX_) * cellsPerX_), 0, columns_ - 1);
}

int VertexGrid::CellY(float y) const
{
    return std::clamp(static_cast<int>((y - minY_) * cellsPerY_), 0, rows_ - 1);
}

bool VertexGrid::ContainsVertex(int i0, int i1, int i2) const
{
    const Engine::Vector3& a = points_[i0];
    const Engine::Vector3& b = points_[i1];
    const Engine::Vector3& c = points_[i2];
    float lowX = std::min({a.x, b.x, c.x});
    float highX = std::max({a.x, b.x, c.x});
    float lowY = std::min({a.y, b.y, c.y});
    float highY = std::max({a.y, b.y, c.y});
    // A point strictly inside lies inside the box; the margin covers rounding in the orientation signs of
    // points right on the box's edge.
    const float magnitude = std::max({std::abs(lowX), std::abs(highX), std::abs(lowY), std::abs(highY)});
    const float margin = 1e-3f * std::max(highX - lowX, highY - lowY) + 1e-5f * magnitude;
    lowX -= margin;
    highX += margin;
    lowY -= margin;
    highY += margin;

    const int fromX = CellX(lowX);
    const int toX = CellX(highX);
    const int fromY = CellY(lowY);
    const int toY = CellY(highY);
    for (int y = fromY; y <= toY; ++y)
    {
        for (int x = fromX; x <= toX; ++x)
        {
            const int cell = x + y * columns_;
            for (int k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k)
            {
                const int i = items_[k];
                if (i == i0 || i == i1 || i == i2)
                    continue;
                const Engine::Vector3& p = points_[i];
                if (p.x < lowX || p.x > highX || p.y < lowY || p.y > highY)
                    continue;
                if (Triangulator::Orientation(a, b, p) == 1 && Triangulator::Orientation(b, c, p) == 1 &&
                    Triangulator::Orientation(c, a, p) == 1)
                    return true;
            }
        }
    }
    return false;
}

} // namespace VazeZavOzur::Geometry::Triangulation
