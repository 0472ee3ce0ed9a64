/*
 * Answers whether one of a chosen set of points lies strictly inside a triangle, without scanning
 * the whole set. The constructor divides the members' bounding box into cells and stores them
 * twice: in strips along x and in strips along y. ContainsVertex picks the layout that needs the
 * fewer strips for the triangle's shape, and Walk visits in each strip only the run of cells the
 * triangle can touch. Cells and margins merely select candidates; Triangulator::Orientation gives
 * the verdict.
 */
#include "VazeZavOzur/Geometry/Triangulation/VertexGrid.h"

#include "VazeZavOzur/Geometry/Triangulation/Triangulator.h"

#include <algorithm>
#include <cmath>

namespace VazeZavOzur::Geometry::Triangulation
{

namespace
{
constexpr int kMaxCellsPerAxis = 4096;

struct Extent
{
    float min;
    float max;
};
} // namespace

int VertexGrid::Axis::Cell(float v) const
{
    // The clamp matters for the maximum itself: with min 0, 2 cells per unit and 4 cells, v = 2
    // computes to 4 and belongs in cell 3. An axis without extent has 0 cells per unit and puts
    // everything in cell 0.
    return std::clamp(static_cast<int>((v - min) * cellsPerUnit), 0, cells - 1);
}

void VertexGrid::Layout::Build(const std::vector<Engine::Vector3>& points, const std::vector<int>& members,
                               bool alongX)
{
    const std::size_t cellCount =
        static_cast<std::size_t>(along.cells) * static_cast<std::size_t>(across.cells);
    // One entry more than there are cells, so that cell c occupies items cellStart[c] up to
    // cellStart[c + 1], the last cell included.
    cellStart.assign(cellCount + 1, 0);
    std::vector<int> cellOf(members.size());
    for (std::size_t m = 0; m < members.size(); ++m)
    {
        const Engine::Vector3& p = points[static_cast<std::size_t>(members[m])];
        cellOf[m] = along.Cell(alongX ? p.x : p.y) + across.Cell(alongX ? p.y : p.x) * along.cells;
        ++cellStart[cellOf[m] + 1];
    }
    // Counts were stored one slot late so that the running sum yields start positions: counts 2,
    // 0, 1 are held as {0, 2, 0, 1} and become {0, 2, 2, 3}.
    for (std::size_t c = 0; c < cellCount; ++c)
        cellStart[c + 1] += cellStart[c];
    items.resize(members.size());
    // A separate write position for each cell, because cellStart must keep the starts for later
    // queries.
    std::vector<int> fill(cellStart.begin(), cellStart.end() - 1);
    for (std::size_t m = 0; m < members.size(); ++m)
    {
        const Engine::Vector3& p = points[static_cast<std::size_t>(members[m])];
        items[fill[cellOf[m]]++] = {alongX ? p.x : p.y, alongX ? p.y : p.x, members[m]};
    }
}

VertexGrid::VertexGrid(const std::vector<Engine::Vector3>& points, const std::vector<int>& members)
    : points_(points)
{
    // Covers all points, not just the members, since the corners of a queried triangle need not be
    // members. Walk scales its rounding margin by this.
    for (const auto& p : points)
        magnitude_ = std::max({magnitude_, std::abs(p.x), std::abs(p.y)});
    const int count = static_cast<int>(members.size());
    Axis x;
    Axis y;
    if (count > 0)
    {
        const Engine::Vector3& first = points[static_cast<std::size_t>(members[0])];
        float maxX = first.x;
        float maxY = first.y;
        x.min = maxX;
        y.min = maxY;
        for (int m : members)
        {
            const Engine::Vector3& p = points[static_cast<std::size_t>(m)];
            x.min = std::min(x.min, p.x);
            y.min = std::min(y.min, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        const float width = maxX - x.min;
        const float height = maxY - y.min;
        // About one point per cell, with cells shaped like the bounding box.
        if (width > 0.0f && height > 0.0f)
        {
            // 100 members in a box 4 wide and 1 high give sqrt(400) = 20 columns and sqrt(25) = 5
            // rows, 100 cells in all.
            const double aspect = static_cast<double>(width) / height;
            x.cells = static_cast<int>(std::lround(std::sqrt(count * aspect)));
            y.cells = static_cast<int>(std::lround(std::sqrt(count / aspect)));
        }
        else if (width > 0.0f)
            x.cells = count;
        else if (height > 0.0f)
            y.cells = count;
        // Extreme shapes need both limits: 100 members in a box 1000000 by 1 ask for 10000 columns
        // and 0 rows, and get 4096 and 1.
        x.cells = std::clamp(x.cells, 1, kMaxCellsPerAxis);
        y.cells = std::clamp(y.cells, 1, kMaxCellsPerAxis);
        x.cellsPerUnit = width > 0.0f ? x.cells / width : 0.0f;
        y.cellsPerUnit = height > 0.0f ? y.cells / height : 0.0f;
    }
    empty_ = count == 0;
    rows_.along = x;
    rows_.across = y;
    rows_.Build(points, members, true);
    columns_.along = y;
    columns_.across = x;
    columns_.Build(points, members, false);
}

bool VertexGrid::ContainsVertex(int i0, int i1, int i2) const
{
    if (empty_)
        return false;
    const Engine::Vector3& a = points_[i0];
    const Engine::Vector3& b = points_[i1];
    const Engine::Vector3& c = points_[i2];
    const float width = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
    const float height = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
    // Strips across the shorter side: a tall thin triangle is walked in few columns.
    return height > width ? Walk(columns_, false, i0, i1, i2) : Walk(rows_, true, i0, i1, i2);
}

bool VertexGrid::Walk(const Layout& layout, bool alongX, int i0, int i1, int i2) const
{
    const Engine::Vector3* corners[3] = {&points_[i0], &points_[i1], &points_[i2]};
    // Corner coordinates as (along, across).
    Engine::Vector2 p[3];
    for (int k = 0; k < 3; ++k)
        p[k] = alongX ? Engine::Vector2(corners[k]->x, corners[k]->y)
                      : Engine::Vector2(corners[k]->y, corners[k]->x);
    Extent along{std::min({p[0].x, p[1].x, p[2].x}), std::max({p[0].x, p[1].x, p[2].x})};
    Extent across{std::min({p[0].y, p[1].y, p[2].y}), std::max({p[0].y, p[1].y, p[2].y})};
    // A point strictly inside lies inside the box; the margin covers rounding in the orientation signs of
    // points right on the box's edge and in the cell bounds.
    const float margin =
        1e-3f * std::max(along.max - along.min, across.max - across.min) + 1e-5f * magnitude_;
    // For a triangle 2 units long among coordinates up to 1000 the margin is 0.002 + 0.01 = 0.012.
    // Widening can only add candidates, which the orientation tests then reject.
    along = {along.min - margin, along.max + margin};
    across = {across.min - margin, across.max + margin};

    struct Edge
    {
        Engine::Vector2 start;
        Engine::Vector2 delta;
        float inverseAcross;
    };
    Edge edges[3];
    for (int e = 0; e < 3; ++e)
    {
        const Engine::Vector2 delta = p[(e + 1) % 3] - p[e];
        // The 0 for an edge parallel to the strips is a placeholder; the loop below checks delta.y
        // before using the inverse.
        edges[e] = {p[e], delta, delta.y != 0.0f ? 1.0f / delta.y : 0.0f};
    }

    // The final tests use the corners in plain x and y. The swapped coordinates in p would mirror
    // the triangle and reverse its turning direction.
    const Engine::Vector3& a = *corners[0];
    const Engine::Vector3& b = *corners[1];
    const Engine::Vector3& c = *corners[2];
    const int fromStrip = layout.across.Cell(across.min);
    const int toStrip = layout.across.Cell(across.max);
    for (int strip = fromStrip; strip <= toStrip; ++strip)
    {
        // The strip's band across, clamped to the box, and the triangle's extent along within the band.
        Extent band = across;
        if (layout.across.cellsPerUnit > 0.0f)
        {
            // The first and last strips keep the triangle's own limit on their outer side, because
            // Cell clamps values beyond the grid into them.
            if (strip > 0)
                band.min = std::max(across.min, layout.across.CellStart(strip) - margin);
            if (strip < layout.across.cells - 1)
                band.max = std::min(across.max, layout.across.CellStart(strip + 1) + margin);
        }
        // Starts inverted so that the first edge found sets both ends. If no edge meets the band
        // it stays inverted and the strip is skipped.
        Extent span{along.max, along.min};
        for (const Edge& edge : edges)
        {
            // The part of the edge within the band, as fractions of its length. An edge going from
            // 0 to 4 across and 0 to 8 along, in a band from 1 to 2, is cut to 0.25..0.5 and adds
            // 2..4 to the span.
            float tLow = 0.0f;
            float tHigh = 1.0f;
            if (edge.delta.y == 0.0f)
            {
                // A parallel edge is either wholly outside the band or counts with its full
                // length.
                if (edge.start.y < band.min || edge.start.y > band.max)
                    continue;
            }
            else
            {
                float t0 = (band.min - edge.start.y) * edge.inverseAcross;
                float t1 = (band.max - edge.start.y) * edge.inverseAcross;
                // An edge running towards lower across values meets the band's upper limit first.
                if (t0 > t1)
                    std::swap(t0, t1);
                tLow = std::max(tLow, t0);
                tHigh = std::min(tHigh, t1);
                if (tLow > tHigh)
                    continue;
            }
            const float v0 = edge.start.x + edge.delta.x * tLow;
            const float v1 = edge.start.x + edge.delta.x * tHigh;
            span = {std::min({span.min, v0, v1}), std::max({span.max, v0, v1})};
        }
        if (span.min > span.max)
            continue;
        span = {std::max(along.min, span.min - margin), std::min(along.max, span.max + margin)};
        const int stripStart = strip * layout.along.cells;
        // Cells of a strip are stored consecutively, so two lookups bound the whole run. With 5
        // cells per strip, cells 1 to 3 of strip 2 run from cellStart[11] to cellStart[14].
        const int from = layout.cellStart[stripStart + layout.along.Cell(span.min)];
        const int to = layout.cellStart[stripStart + layout.along.Cell(span.max) + 1];
        for (int k = from; k < to; ++k)
        {
            const Layout::Item& item = layout.items[k];
            // The outer cells reach beyond the span, so this cheap comparison spares most strays
            // the three orientation tests.
            if (item.along < span.min || item.along > span.max || item.across < band.min ||
                item.across > band.max)
                continue;
            const int i = item.index;
            // A corner of the triangle can itself be a member and must not count as a point inside
            // it.
            if (i == i0 || i == i1 || i == i2)
                continue;
            const Engine::Vector3& q = points_[i];
            if (Triangulator::Orientation(a, b, q) == 1 && Triangulator::Orientation(b, c, q) == 1 &&
                Triangulator::Orientation(c, a, q) == 1)
                return true;
        }
    }
    return false;
}

} // namespace VazeZavOzur::Geometry::Triangulation
