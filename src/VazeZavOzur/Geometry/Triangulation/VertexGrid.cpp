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
    magnitude_ = std::max({std::abs(minX_), std::abs(maxX), std::abs(minY_), std::abs(maxY)});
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
        items_[fill[cellOf[i]]++] = {points[i].x, points[i].y, i};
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
    // points right on the box's edge and in the cell bounds.
    const float margin = 1e-3f * std::max(highX - lowX, highY - lowY) + 1e-5f * magnitude_;
    lowX -= margin;
    highX += margin;
    lowY -= margin;
    highY += margin;

    struct Edge
    {
        float x, y, dx, dy, inverseDy;
    };
    const Engine::Vector3* corners[3] = {&a, &b, &c};
    Edge edges[3];
    for (int e = 0; e < 3; ++e)
    {
        const Engine::Vector3& p = *corners[e];
        const Engine::Vector3& q = *corners[(e + 1) % 3];
        edges[e] = {p.x, p.y, q.x - p.x, q.y - p.y, q.y != p.y ? 1.0f / (q.y - p.y) : 0.0f};
    }

    // Walk the cell rows under the triangle, each only across the part of the triangle inside that row, so
    // long thin triangles (fans from one kept corner) touch few cells.
    const int fromY = CellY(lowY);
    const int toY = CellY(highY);
    for (int y = fromY; y <= toY; ++y)
    {
        float slabLow = lowY;
        float slabHigh = highY;
        if (cellsPerY_ > 0.0f)
        {
            if (y > 0)
                slabLow = std::max(lowY, minY_ + static_cast<float>(y) / cellsPerY_ - margin);
            if (y < rows_ - 1)
                slabHigh = std::min(highY, minY_ + static_cast<float>(y + 1) / cellsPerY_ + margin);
        }
        float spanLow = highX;
        float spanHigh = lowX;
        for (const Edge& edge : edges)
        {
            float tLow = 0.0f;
            float tHigh = 1.0f;
            if (edge.dy == 0.0f)
            {
                if (edge.y < slabLow || edge.y > slabHigh)
                    continue;
            }
            else
            {
                float t0 = (slabLow - edge.y) * edge.inverseDy;
                float t1 = (slabHigh - edge.y) * edge.inverseDy;
                if (t0 > t1)
                    std::swap(t0, t1);
                tLow = std::max(tLow, t0);
                tHigh = std::min(tHigh, t1);
                if (tLow > tHigh)
                    continue;
            }
            const float x0 = edge.x + edge.dx * tLow;
            const float x1 = edge.x + edge.dx * tHigh;
            spanLow = std::min({spanLow, x0, x1});
            spanHigh = std::max({spanHigh, x0, x1});
        }
        if (spanLow > spanHigh)
            continue;
        spanLow = std::max(lowX, spanLow - margin);
        spanHigh = std::min(highX, spanHigh + margin);
        const int rowStart = y * columns_;
        const int from = cellStart_[rowStart + CellX(spanLow)];
        const int to = cellStart_[rowStart + CellX(spanHigh) + 1];
        for (int k = from; k < to; ++k)
        {
            const Item& item = items_[k];
            if (item.x < spanLow || item.x > spanHigh || item.y < slabLow || item.y > slabHigh)
                continue;
            const int i = item.index;
            if (i == i0 || i == i1 || i == i2)
                continue;
            const Engine::Vector3& p = points_[i];
            if (Triangulator::Orientation(a, b, p) == 1 && Triangulator::Orientation(b, c, p) == 1 &&
                Triangulator::Orientation(c, a, p) == 1)
                return true;
        }
    }
    return false;
}

} // namespace VazeZavOzur::Geometry::Triangulation
