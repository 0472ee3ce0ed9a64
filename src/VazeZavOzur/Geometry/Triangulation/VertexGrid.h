#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace VazeZavOzur::Geometry::Triangulation
{

// Uniform grid over a polygon's points that answers Triangulator::ContainsVertex by testing only the
// points in the cells under a triangle's bounding box (slightly widened against rounding).
class VertexGrid
{
public:
    explicit VertexGrid(const std::vector<Engine::Vector3>& points);

    bool ContainsVertex(int i0, int i1, int i2) const;

private:
    int CellX(float x) const;
    int CellY(float y) const;

    const std::vector<Engine::Vector3>& points_;
    float minX_ = 0.0f;
    float minY_ = 0.0f;
    float magnitude_ = 0.0f;
    float cellsPerX_ = 0.0f;
    float cellsPerY_ = 0.0f;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<int> cellStart_;
    // Points in cell order, with their coordinates at hand for the cheap box checks.
    struct Item
    {
        float x;
        float y;
        int index;
    };
    std::vector<Item> items_;
};

} // namespace VazeZavOzur::Geometry::Triangulation
