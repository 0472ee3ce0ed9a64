/*
 * Proposes, for one corner a, the pairs (b, c) that might pass the shell test. The constructor
 * estimates once how deep each point lies inside a hull of sampled extreme points. A plane through
 * a point at depth d has some extreme point at least d above it, and the shell test scales that
 * height by the sine at a, so a large product of sine and depth rules the triple out. Candidates
 * refills the shared directions and buckets for its a, and Collect depends on them.
 */
#include "VazeZavOzur/Geometry/Utils/ShellCandidateFilter.h"

#include "VazeZavOzur/Extensions/Math/EvenSphereDistribution.h"
#include "VazeZavOzur/Extensions/Math/VectorMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VazeZavOzur::Geometry::Utils
{

using Engine::Vector3;

namespace
{
constexpr int kSampleDirections = 64;
// Has to match the limit in Convexer::AboveShell; if it were smaller, pruning could drop triples
// that the test accepts.
constexpr float kShellTolerance = 0.001f;
// Beyond this sine every c is scanned rather than a z window.
constexpr float kScanAllSine = 0.7f;
} // namespace

ShellCandidateFilter::ShellCandidateFilter(const std::vector<Vector3>& points) : points_(points)
{
    const int n = static_cast<int>(points.size());
    depth_.assign(points.size(), 0.0f);
    directions_.resize(points.size());
    if (n == 0)
        return;

    glm::dvec3 low(points[0]);
    glm::dvec3 high(points[0]);
    double magnitude = 0.0;
    for (const auto& p : points)
    {
        low = glm::min(low, glm::dvec3(p));
        high = glm::max(high, glm::dvec3(p));
        magnitude =
            std::max({magnitude, std::abs(double(p.x)), std::abs(double(p.y)), std::abs(double(p.z))});
    }
    // Combines the largest coordinate with the box diagonal, so the rounding allowance grows with
    // position and size. A unit cube at the origin gives about 2.73 and a bound of about 0.00115.
    scale_ = magnitude + glm::length(high - low);
    // Allowance for single-precision rounding in the shell test's dot products and normals (many times the
    // worst case), so that pruning never drops a triple the test would accept.
    bound_ = kShellTolerance + static_cast<float>(1e-4 + 2e-5 * scale_);
    // Uses scale_ and must come before the sort by depth. Where depths are equal, the stable sort
    // keeps index order.
    ComputeDepths();
    testOrder_.resize(points.size());
    for (int i = 0; i < n; ++i)
        testOrder_[i] = i;
    std::stable_sort(testOrder_.begin(), testOrder_.end(),
                     [this](int l, int r) { return depth_[l] < depth_[r]; });
}

void ShellCandidateFilter::ComputeDepths()
{
    std::vector<int> extremes;
    for (int d = 0; d < kSampleDirections; ++d)
    {
        const Vector3 direction =
            Extensions::Math::EvenSphereDistribution::Calculate(kSampleDirections, d, 1.0f);
        int best = 0;
        float bestValue = glm::dot(points_[0], direction);
        for (int i = 1; i < static_cast<int>(points_.size()); ++i)
        {
            const float value = glm::dot(points_[i], direction);
            if (value > bestValue)
            {
                bestValue = value;
                best = i;
            }
        }
        if (std::find(extremes.begin(), extremes.end(), best) == extremes.end())
            extremes.push_back(best);
    }
    const std::vector<Plane> planes = InnerHullPlanes(extremes);
    // Extremes on one line span no plane. The depths then stay 0, which prunes nothing.
    if (planes.empty())
        return;
    const double slack = 1e-6 * scale_;
    for (std::size_t i = 0; i < points_.size(); ++i)
    {
        const glm::dvec3 p(points_[i]);
        double depth = std::numeric_limits<double>::max();
        for (const auto& plane : planes)
            depth = std::min(depth, plane.offset - glm::dot(p, plane.normal));
        // Points outside the sampled hull come out negative and count as depth 0. The slack only
        // lowers a depth, so rounding errors lean towards keeping a candidate.
        depth_[i] = static_cast<float>(std::max(0.0, depth - slack));
    }
}

std::vector<ShellCandidateFilter::Plane>
ShellCandidateFilter::InnerHullPlanes(const std::vector<int>& extremes) const
{
    // Every supporting plane through three extreme points; among them are all facet planes of their hull,
    // so the smallest distance to these planes is a point's depth inside that hull.
    std::vector<glm::dvec3> s;
    for (int index : extremes)
        s.emplace_back(points_[index]);
    const double tolerance = 1e-7 * scale_;
    std::vector<Plane> planes;
    auto addPlane = [&planes, &s](const glm::dvec3& normal)
    {
        // Takes the furthest extreme as the offset instead of s[i], so that an extreme within the
        // tolerance is not left outside the plane.
        double offset = -std::numeric_limits<double>::max();
        for (const auto& q : s)
            offset = std::max(offset, glm::dot(q, normal));
        // A face with more than three extremes yields the same plane several times: the four
        // corners of a square give four triples, but one plane is enough.
        for (const auto& plane : planes)
            if (glm::length(plane.normal - normal) < 1e-9 && std::abs(plane.offset - offset) < 1e-9)
                return;
        planes.push_back({normal, offset});
    };
    const std::size_t m = s.size();
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = i + 1; j < m; ++j)
            for (std::size_t k = j + 1; k < m; ++k)
            {
                const glm::dvec3 cross = glm::cross(s[j] - s[i], s[k] - s[i]);
                const double length = glm::length(cross);
                if (!(length > 0.0))
                    continue;
                const glm::dvec3 normal = cross / length;
                double above = -std::numeric_limits<double>::max();
                double below = std::numeric_limits<double>::max();
                for (const auto& q : s)
                {
                    const double height = glm::dot(q - s[i], normal);
                    above = std::max(above, height);
                    below = std::min(below, height);
                }
                // A plane supports the hull when all extremes lie on one side of it, and the
                // normal is stored pointing away from them. If all extremes are coplanar, both
                // directions are added and the depths become 0.
                if (above <= tolerance)
                    addPlane(normal);
                if (below >= -tolerance)
                    addPlane(-normal);
            }
    return planes;
}

void ShellCandidateFilter::Collect(int a, int b, int c, float depthAB, const std::vector<bool>& complete,
                                   std::vector<int>& out) const
{
    if (c == a || c == b || complete[c])
        return;
    const float sine = glm::length(glm::cross(directions_[b], directions_[c]));
    if (sine * std::max(depthAB, depth_[c]) <= bound_)
        out.push_back(c);
}

void ShellCandidateFilter::Candidates(int a, const std::vector<bool>& complete,
                                      std::vector<std::pair<int, int>>& out)
{
    out.clear();
    const int n = static_cast<int>(points_.size());
    const Vector3 origin = points_[a];
    const Vector3 zero(0.0f);
    zeroDirections_.clear();
    for (int j = 0; j < n; ++j)
    {
        directions_[j] = j == a ? zero : Extensions::Math::VectorMath::Normalize(points_[j] - origin);
        // A zero direction makes every sine 0, so such a point passes for each b. Its z of 0 may
        // lie outside the buckets visited, hence the separate list.
        if (j != a && directions_[j] == zero)
            zeroDirections_.push_back(j);
    }
    buckets_.Build(directions_, [](int) { return true; });

    std::vector<int> found;
    for (int b = 0; b < n; ++b)
    {
        if (b == a || complete[b])
            continue;
        found.clear();
        const float depthAB = std::max(depth_[a], depth_[b]);
        // The depth of c can only tighten the limit, so a and b alone give a window wide enough
        // for every c. For a bound of 0.00115, depth 0.1 gives 0.0115 and uses the buckets; depth
        // 0.001 gives 1.15 and scans everything.
        const float sineLimit = depthAB > 0.0f ? bound_ / depthAB : std::numeric_limits<float>::max();
        const Vector3& direction = directions_[b];
        if (direction == zero || sineLimit >= kScanAllSine)
        {
            for (int c = 0; c < n; ++c)
                Collect(a, b, c, depthAB, complete, found);
        }
        else
        {
            buckets_.ForNearlyParallel(direction, sineLimit,
                                       [&](int c) { Collect(a, b, c, depthAB, complete, found); });
            for (int c : zeroDirections_)
                Collect(a, b, c, depthAB, complete, found);
            // The buckets yield points by z, and a zero direction can arrive from both sources.
            // Sorting and removing repeats restores the ascending c order that the full scan has
            // by itself.
            std::sort(found.begin(), found.end());
            found.erase(std::unique(found.begin(), found.end()), found.end());
        }
        for (int c : found)
            out.emplace_back(b, c);
    }
}

} // namespace VazeZavOzur::Geometry::Utils
