#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace VazeZavOzur::Geometry::Triangulation
{

// Uniform grid over some of a polygon's points (`members`, indices into `points`) that answers
// Triangulator::ContainsVertex for them by testing only the members in the cells under a triangle. The
// members are kept twice, ordered by rows and by columns, so a triangle is walked in strips across its
// shorter side, each strip one contiguous run of points.
class VertexGrid
{
public:
    VertexGrid(const std::vector<Engine::Vector3>& points, const std::vector<int>& members);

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

        void Build(const std::vector<Engine::Vector3>& points, const std::vector<int>& members, bool alongX);
    };

    bool Walk(const Layout& layout, bool alongX, int i0, int i1, int i2) const;

    const std::vector<Engine::Vector3>& points_;
    float magnitude_ = 0.0f;
    bool empty_ = true;
    Layout rows_;    // strips are rows: along x
    Layout columns_; // strips are columns: along y
};

} // namespace VazeZavOzur::Geometry::Triangulation
