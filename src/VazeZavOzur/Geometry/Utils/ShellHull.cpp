/*
 * Grows a convex hull one point at a time from a starting tetrahedron: each point outside the
 * surface removes the facets it sees and closes the hole with new facets to itself. Build is the
 * way in and drives the rest in a fixed order, with AddFacet during growth, then Check, then
 * MergePlanes, which ends in MeasureExtents. The facets are only working storage and are empty
 * after a successful build; what stays are the merged planes and the error figures. A flat cloud
 * leaves before any facet exists and gets its two planes directly.
 */
#include "VazeZavOzur/Geometry/Utils/ShellHull.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace VazeZavOzur::Geometry::Utils
{

namespace
{
// Packs a directed edge into one key, from in the high half: (1, 2) gives 0x100000002 and (2, 1)
// gives 0x200000001, so an edge and its reverse stay distinct.
std::uint64_t EdgeKey(int from, int to)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) |
           static_cast<std::uint32_t>(to);
}
} // namespace

// Corners must come counterclockwise as seen from outside; a wrong order is refused, not turned
// round. Build gives up at the first refusal.
bool ShellHull::AddFacet(int a, int b, int c)
{
    const glm::dvec3 cross = glm::cross(points_[b] - points_[a], points_[c] - points_[a]);
    const double length = glm::length(cross);
    // Written as a negation so that a NaN length is refused too, before the division.
    if (!(length > 0.0))
        return false;
    const glm::dvec3 normal = cross / length;
    const double offset = glm::dot(normal, points_[a]);
    // The inner point must lie clearly inside, or the surface would not enclose it facing outward.
    if (!(glm::dot(normal, inner_) < offset - 1e-12 * scale_))
        return false;
    facets_.push_back({{a, b, c}, normal, offset});
    return true;
}

bool ShellHull::Build(const std::vector<Engine::Vector3>& points)
{
    // Cleared before any early return, so a failed build never leaves planes of an earlier cloud.
    planes_.clear();
    facets_.clear();
    const int n = static_cast<int>(points.size());
    if (n < 4)
        return false;
    for (const auto& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return false;
    points_.assign(points.begin(), points.end());
    glm::dvec3 low = points_[0];
    glm::dvec3 high = points_[0];
    double magnitude = 0.0;
    for (const auto& p : points_)
    {
        low = glm::min(low, p);
        high = glm::max(high, p);
        magnitude = std::max({magnitude, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    }
    // All length tolerances are fractions of this. The magnitude counts because rounding grows
    // with distance from the origin: a unit cube at the origin gives 1 + 1.732 = 2.732, the same
    // cube moved far away much more.
    scale_ = magnitude + glm::length(high - low);
    const double degenerate = 1e-9 * scale_;

    // A first tetrahedron of far-apart points.
    int i0 = 0;
    for (int i = 1; i < n; ++i)
        if (points_[i].x < points_[i0].x)
            i0 = i;
    int i1 = i0;
    double best = 0.0;
    for (int i = 0; i < n; ++i)
        if (const double d = glm::length(points_[i] - points_[i0]); d > best)
        {
            best = d;
            i1 = i;
        }
    if (best <= degenerate)
        return false;
    const glm::dvec3 axis = glm::normalize(points_[i1] - points_[i0]);
    int i2 = i0;
    best = 0.0;
    for (int i = 0; i < n; ++i)
    {
        const glm::dvec3 d = points_[i] - points_[i0];
        // Distance from the line through i0 and i1: with axis (1, 0, 0) and d = (3, 4, 0),
        // removing the part along the axis leaves 4.
        if (const double off = glm::length(d - axis * glm::dot(d, axis)); off > best)
        {
            best = off;
            i2 = i;
        }
    }
    if (best <= degenerate)
        return false;
    const glm::dvec3 side = glm::normalize(glm::cross(axis, points_[i2] - points_[i0]));
    int i3 = i0;
    best = 0.0;
    for (int i = 0; i < n; ++i)
        if (const double off = std::abs(glm::dot(points_[i] - points_[i0], side)); off > best)
        {
            best = off;
            i3 = i;
        }
    if (best <= degenerate)
    {
        // A flat cloud: its hull has no inside, every point lies on both sides of one plane.
        const double offset = glm::dot(side, points_[i0]);
        outside_ = 0.0;
        for (const auto& p : points_)
            outside_ = std::max(outside_, std::abs(glm::dot(side, p) - offset));
        planes_ = {{side, offset, 0.0, 0.0, 0, 0}, {-side, -offset, 0.0, 0.0, 0, 0}};
        MeasureExtents();
        slack_ = 1e-9 * scale_ + 1e3 * outside_;
        return true;
    }
    // The tetrahedron's centroid is strictly inside, and stays inside because the hull only grows.
    // AddFacet needs it set before the first facet.
    inner_ = (points_[i0] + points_[i1] + points_[i2] + points_[i3]) * 0.25;
    const int corners[4] = {i0, i1, i2, i3};
    for (int skip = 0; skip < 4; ++skip)
    {
        int f[3];
        int k = 0;
        for (int c = 0; c < 4; ++c)
            if (c != skip)
                f[k++] = corners[c];
        const glm::dvec3 normal = glm::cross(points_[f[1]] - points_[f[0]], points_[f[2]] - points_[f[0]]);
        // Swapping two corners reverses the normal. With all four faces turned outward, neighbours
        // run along their shared edge in opposite directions, which the horizon search relies on.
        if (glm::dot(normal, inner_ - points_[f[0]]) > 0.0)
            std::swap(f[1], f[2]);
        if (!AddFacet(f[0], f[1], f[2]))
            return false;
    }

    // Points within this of a facet plane count as on it; they never become corners.
    const double visible = 1e-11 * scale_;
    std::unordered_set<std::uint64_t> edges;
    std::vector<Facet> kept;
    std::vector<std::uint64_t> horizon;
    for (int p = 0; p < n; ++p)
    {
        if (p == i0 || p == i1 || p == i2 || p == i3)
            continue;
        edges.clear();
        kept.clear();
        for (const Facet& f : facets_)
        {
            if (glm::dot(f.normal, points_[p]) - f.offset > visible)
                for (int e = 0; e < 3; ++e)
                    edges.insert(EdgeKey(f.v[e], f.v[(e + 1) % 3]));
            else
                kept.push_back(f);
        }
        // No facet sees the point, so it is inside or on the surface and facets_ stays as it was.
        if (edges.empty())
            continue;
        horizon.clear();
        for (std::uint64_t key : edges)
        {
            const int from = static_cast<int>(key >> 32);
            const int to = static_cast<int>(key & 0xffffffffu);
            // Edges between two removed facets occur both ways and drop out. Removing (0, 1, 2)
            // and (2, 1, 3) cancels 1-2 against 2-1 and leaves the rim 0-1, 2-0, 1-3, 3-2.
            if (!edges.count(EdgeKey(to, from)))
                horizon.push_back(key);
        }
        facets_.swap(kept);
        // The rim edge keeps the removed facet's direction, so the new facet still runs opposite
        // to the surviving neighbour.
        for (std::uint64_t key : horizon)
            if (!AddFacet(static_cast<int>(key >> 32), static_cast<int>(key & 0xffffffffu), p))
                return false;
    }
    if (!Check())
    {
        facets_.clear();
        return false;
    }
    MergePlanes();
    return true;
}

bool ShellHull::Check()
{
    // A closed, consistently oriented surface: every directed edge once, with its reverse.
    std::unordered_map<std::uint64_t, int> edges;
    for (const Facet& f : facets_)
        for (int e = 0; e < 3; ++e)
            if (++edges[EdgeKey(f.v[e], f.v[(e + 1) % 3])] > 1)
                return false;
    for (const auto& [key, count] : edges)
        if (!edges.count(EdgeKey(static_cast<int>(key & 0xffffffffu), static_cast<int>(key >> 32))))
            return false;
    // Rounding of the planes through their corners, and of points left just outside them.
    double cornerError = 0.0;
    outside_ = 0.0;
    for (const Facet& f : facets_)
    {
        for (int v : f.v)
            cornerError = std::max(cornerError, std::abs(glm::dot(f.normal, points_[v]) - f.offset));
        for (const auto& p : points_)
            outside_ = std::max(outside_, glm::dot(f.normal, p) - f.offset);
    }
    // Also catches a surface that is not convex, since some corner would then stick out of a
    // facet's plane.
    if (outside_ > 1e-9 * scale_)
        return false;
    slack_ = 1e-9 * scale_ + 1e3 * (cornerError + outside_);
    return true;
}

void ShellHull::MergePlanes()
{
    // Brings equal normals together, so each facet need only be compared with the last kept plane,
    // and makes the result independent of the hash set's order.
    std::sort(facets_.begin(), facets_.end(),
              [](const Facet& l, const Facet& r)
              {
                  if (l.normal.x != r.normal.x)
                      return l.normal.x < r.normal.x;
                  if (l.normal.y != r.normal.y)
                      return l.normal.y < r.normal.y;
                  if (l.normal.z != r.normal.z)
                      return l.normal.z < r.normal.z;
                  return l.offset < r.offset;
              });
    // Turning a unit normal by turn changes dot(normal, p) by at most turn times the length of p,
    // hence the largest distance from the origin.
    double radius = 0.0;
    for (const auto& p : points_)
        radius = std::max(radius, glm::length(p));
    constexpr double kSameNormal = 1e-9;
    const double sameOffset = 1e-9 * scale_;
    double mergeError = 0.0;
    for (const Facet& f : facets_)
    {
        if (!planes_.empty())
        {
            // Compared with the kept plane, not the previous facet, so small turns cannot add up
            // along a chain of merges.
            const Plane& last = planes_.back();
            const double turn = glm::length(f.normal - last.normal);
            const double shift = std::abs(f.offset - last.offset);
            if (turn <= kSameNormal && shift <= sameOffset)
            {
                // Depths against the kept plane differ from this facet's by at most this much.
                mergeError = std::max(mergeError, turn * radius + shift);
                continue;
            }
        }
        planes_.push_back({f.normal, f.offset, f.offset, f.offset, 0, 0});
    }
    MeasureExtents();
    // Adds to the value Check has set, so Check must run first.
    slack_ += mergeError;
    facets_.clear();
}

void ShellHull::MeasureExtents()
{
    for (Plane& plane : planes_)
    {
        plane.highest = -std::numeric_limits<double>::max();
        plane.lowest = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < points_.size(); ++i)
        {
            const double height = glm::dot(plane.normal, points_[i]);
            if (height > plane.highest)
            {
                plane.highest = height;
                plane.highestPoint = static_cast<int>(i);
            }
            // Not an else branch: the first point has to set both extremes. On ties the lowest
            // index stays.
            if (height < plane.lowest)
            {
                plane.lowest = height;
                plane.lowestPoint = static_cast<int>(i);
            }
        }
    }
}

} // namespace VazeZavOzur::Geometry::Utils
