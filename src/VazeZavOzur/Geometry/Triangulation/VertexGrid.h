#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace VazeZavOzur::Geometry::Triangulation
{

// Uniform grid over a polygon's points that answers Triangulator::ContainsVertex by testing only the
// points in the cells under a triangle. The points are kept twice, ordered by rows and by columns, so a
// triangle is walked in strips across its shorter side, each strip one contiguous run of points.
class VertexGrid
{
public:
    explicit VertexGrid(const std::vector<Engine::Vector3>& points);

    bool ContainsVertex(int i0, int i1, int i2) const;

private:
    struct Axis
    {
        float min = 0.0f;
        float cellsPerUnit = 0.0f;
        int cells = 1;

        int Cell(float v) const;
        float CellStart(int cell) const { return min + static_cast<float>(cell) / cellsPerUnit; }
    };

    // Points in cell order for strips along one axis: `along` runs within a strip (contiguous cells),
    // `across` picks the strip. Coordinates are stored as (along, across).
    struct Layout
    {
        Axis along;
        Axis across;
        std::vector<int> cellStart;
        struct Item
        {
            float along;
            float across;
            int index;
        };
        std::vector<Item> items;

        void Build(const std::vector<Engine::Vector3>& points, bool alongX);
    };

    bool Walk(const Layout& layout, bool alongX, int i0, int i1, int i2) const;

    const std::vector<Engine::Vector3>& points_;
    float magnitude_ = 0.0f;
    Layout rows_;    // strips are rows: along x
    Layout columns_; // strips are columns: along y
};

} // namespace VazeZavOzur::Geometry::Triangulation
