#include "VazeZavOzur/Geometry/Utils/ShellTriangleSearch.h"

#include "VazeZavOzur/Extensions/Math/VectorMath.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>

namespace VazeZavOzur::Geometry::Utils
{

using Engine::Vector3;

namespace
{
// Triples whose normal is at least this long (the sine at a) are listed from the planes; thinner ones are
// searched by direction.
constexpr double kWellShaped = 0.25;
// Points at least this many bounds deep (their pair depth with the corner) are bucketed apart.
constexpr double kDeepPair = 20.0;
// Budget of plane-near entries before the pair reach is narrowed.
constexpr std::size_t kListBudget = 8'000'000;
// The written test's threshold, as the single-precision comparison sees it.
constexpr double kThreshold = static_cast<double>(0.001f);
} // namespace

ShellTriangleSearch::ShellTriangleSearch(const std::vector<Vector3>& points, const ShellHull& hull)
    : points_(points), hull_(hull), n_(static_cast<int>(points.size()))
{
    outside_ = hull.Outside();
    glm::dvec3 low(points.empty() ? Vector3(0.0f) : points[0]);
    glm::dvec3 high = low;
    for (const auto& p : points)
    {
        magnitude_ =
            std::max({magnitude_, std::abs(double(p.x)), std::abs(double(p.y)), std::abs(double(p.z))});
        low = glm::min(low, glm::dvec3(p));
        high = glm::max(high, glm::dvec3(p));
    }
    centre_ = (low + high) * 0.5;
    for (const auto& p : points)
        radius_ = std::max(radius_, glm::length(glm::dvec3(p) - centre_));
    // Rounding of the single-precision test (many times its worst case) and of the hull's planes, which
    // |n| <= 1.01 multiplies.
    bound_ = 0.001 + 1e-4 + 2e-5 * hull.Scale() + 1.01 * hull.Slack();
    nearReach_ = 3.0 * bound_ / kWellShaped;
    double pairReach = 300.0 * bound_;
    for (;;)
    {
        BuildLists(pairReach);
        std::size_t entries = 0;
        for (const auto& list : byDepth_)
            entries += list.size();
        if (entries <= std::max(kListBudget, std::size_t(64) * points.size()) ||
            pairReach <= 2.0 * nearReach_)
            break;
        pairReach = std::max(pairReach * 0.25, 2.0 * nearReach_);
    }

    testOrder_.resize(points.size());
    for (int i = 0; i < n_; ++i)
        testOrder_[i] = i;
    std::stable_sort(testOrder_.begin(), testOrder_.end(),
                     [this](int l, int r) { return depth_[l] < depth_[r]; });

    directions_.resize(points.size());
    cornerDepth_.resize(points.size());
    isLocal_.assign(points.size(), 0);
}

void ShellTriangleSearch::BuildLists(double pairReach)
{
    pairReach_ = pairReach;
    const auto& planes = hull_.Planes();
    byDepth_.assign(planes.size(), {});
    byIndex_.assign(planes.size(), {});
    nearSets_.assign(planes.size(), {});
    planesOf_.assign(points_.size(), {});
    depth_.assign(points_.size(), std::numeric_limits<double>::max());
    for (std::size_t k = 0; k < planes.size(); ++k)
    {
        for (int j = 0; j < n_; ++j)
        {
            const double d = planes[k].offset - glm::dot(planes[k].normal, glm::dvec3(points_[j]));
            depth_[j] = std::min(depth_[j], d);
            if (d <= pairReach_ + 2.0 * outside_)
            {
                byDepth_[k].push_back({j, d});
                planesOf_[j].push_back({static_cast<int>(k), d});
            }
            if (d <= nearReach_ + 2.0 * outside_)
                byIndex_[k].push_back({j, d});
        }
        // Long near lists also as marks, for adding them whole.
        NearSet& set = nearSets_[k];
        if (byIndex_[k].size() >= 64)
        {
            std::vector<std::uint64_t> bits((points_.size() + 63) / 64, 0);
            for (const auto& [j, d] : byIndex_[k])
            {
                bits[static_cast<std::size_t>(j) >> 6] |= std::uint64_t(1) << (j & 63);
                set.deepest = std::max(set.deepest, d);
            }
            for (std::size_t w = 0; w < bits.size(); ++w)
                if (bits[w])
                    set.words.emplace_back(static_cast<int>(w), bits[w]);
        }
        std::sort(byDepth_[k].begin(), byDepth_[k].end(),
                  [](const Near& l, const Near& r) { return l.depth < r.depth; });
    }
    for (auto& list : planesOf_)
        std::sort(list.begin(), list.end(),
                  [](const PlaneRef& l, const PlaneRef& r) { return l.depth < r.depth; });
}

void ShellTriangleSearch::PrepareCorner(int a)
{
    // Lower bounds of min over planes of (D(a) + D(j)) / 3: pairs that share no plane within the pair reach
    // are at least that deep.
    pairDepth_.resize(points_.size(), pairReach_ / 3.0);
    for (int j : touched_)
        pairDepth_[j] = pairReach_ / 3.0;
    touched_.clear();
    for (const auto& [plane, da] : planesOf_[a])
        for (const auto& [j, dj] : byDepth_[plane])
        {
            if (da + dj > pairReach_)
                break;
            if ((da + dj) / 3.0 < pairDepth_[j])
            {
                pairDepth_[j] = (da + dj) / 3.0;
                touched_.push_back(j);
            }
        }

    // Directions from a, bucketed by their z component, the points whose pair depth with a is at least
    // kDeepPair x bound_ apart: their sine window is that much narrower.
    const Vector3 origin = points_[a];
    const Vector3 zero(0.0f);
    zeroDirections_.clear();
    for (int j = 0; j < n_; ++j)
    {
        directions_[j] = j == a ? zero : Extensions::Math::VectorMath::Normalize(points_[j] - origin);
        if (j != a && directions_[j] == zero)
            zeroDirections_.push_back(j);
        cornerDepth_[j] = PairDepth(j);
    }
    for (const bool deep : {false, true})
        (deep ? deep_ : shallow_)
            .Build(directions_,
                   [this, deep](int j) { return (cornerDepth_[j] >= kDeepPair * bound_) == deep; });

    const double reach = glm::length(glm::dvec3(origin) - centre_) + radius_;
    reach2_ = reach * reach;

    // Well-shaped candidates: b and c near one plane through a.
    listed_.clear();
    certifying_.clear();
    for (int j : local_)
        isLocal_[j] = 0;
    local_.clear();
    for (const auto& [plane, da] : planesOf_[a])
    {
        if (da > nearReach_ + 2.0 * outside_)
            break;
        const ShellHull::Plane& p = hull_.Planes()[plane];
        const double level = glm::dot(p.normal, glm::dvec3(origin));
        certifying_.push_back({plane, da, p.normal, Vector3(p.normal), p.highest - level, level - p.lowest,
                               p.highestPoint, p.lowestPoint});
        for (const auto& [b, db] : byIndex_[plane])
        {
            if (!isLocal_[b])
            {
                isLocal_[b] = 1;
                local_.push_back(b);
            }
            const double budget = nearReach_ - da - db;
            if (b != a && !complete_[b] && budget >= -outside_)
                listed_.push_back({b, plane, budget});
        }
    }
    // Nearest first: a triple through a that fails mostly fails on a point next to its corners.
    const glm::vec3 from = origin;
    std::sort(local_.begin(), local_.end(),
              [this, &from](int l, int r)
              {
                  const Vector3 dl = points_[l] - from;
                  const Vector3 dr = points_[r] - from;
                  return glm::dot(dl, dl) < glm::dot(dr, dr);
              });
    std::stable_sort(listed_.begin(), listed_.end(),
                     [](const Listed& l, const Listed& r) { return l.b < r.b; });
}

double ShellTriangleSearch::PairDepth(int j) const
{
    return std::max(pairDepth_[j], (depth_[pairA_] + depth_[j]) / 3.0) - outside_ / 3.0;
}

void ShellTriangleSearch::ThinCandidates(int b)
{
    const Vector3 zero(0.0f);
    const Vector3& direction = directions_[b];
    if (direction == zero)
    {
        // A zero direction gives a zero normal, which passes with any c.
        for (int c = 0; c < n_; ++c)
            Add(c);
        return;
    }
    const double depthB = cornerDepth_[b];
    const double window = depthB > 0.0 ? std::min(kWellShaped, bound_ / depthB) : kWellShaped;
    auto scan = [&](const DirectionBuckets& buckets, double limit)
    {
        const float sineLimit = static_cast<float>(limit * (1.0 + 1e-5) + 1e-6);
        const float sineLimit2 = sineLimit * sineLimit;
        buckets.ForNearlyParallel(direction, sineLimit,
                                  [&](int c)
                                  {
                                      if (Marked(c))
                                          return;
                                      const Vector3 normal = glm::cross(direction, directions_[c]);
                                      const float sine2 = glm::dot(normal, normal);
                                      if (sine2 > sineLimit2)
                                          return;
                                      const double depthC = cornerDepth_[c];
                                      if (depthC > 0.0 &&
                                          std::sqrt(double(sine2)) * depthC > bound_ * (1.0 + 1e-5))
                                          return;
                                      Add(c);
                                  });
    };
    scan(shallow_, window);
    scan(deep_, std::min(window, 1.0 / kDeepPair));
    for (int c : zeroDirections_)
        Add(c);
}

bool ShellTriangleSearch::Passes(int a, int b, int c)
{
    const Vector3& p = points_[a];
    // Convexer::ShellNormal(p, q, r), from the directions already normalized the same way.
    const Vector3 normal = glm::cross(directions_[b], directions_[c]);
    if (normal == Vector3(0.0f))
        return true;
    auto above = [&](int j)
    { return j != a && j != b && j != c && Convexer::AboveShell(points_[j], p, normal); };
    // Most failing triples fail on the cloud's extreme along the plane that settled the last triple, on
    // the side n points to; which extreme that is needs no precision, so single precision picks it.
    if (lastPlane_ < certifying_.size())
    {
        const Certifier& plane = certifying_[lastPlane_];
        if (above(glm::dot(normal, plane.normalF) >= 0.0f ? plane.highestPoint : plane.lowestPoint))
            return false;
    }

    // Proof of passing without the scan: along a plane N near a, with n = alpha N + r, no point lies higher
    // above the triple's plane than alpha x (the cloud's height above a along N) + |r| x (the cloud's reach
    // from a), plus the test's rounding. Alongside, the written test's likeliest first step: the cloud's
    // extreme along N on the side n points to. The plane that decided the last triple goes first, as
    // neighbouring triples lie near the same plane.
    const glm::dvec3 n(normal);
    const double length2 = glm::dot(n, n);
    // The test's rounding, through the largest component of n, bounded by |n|.
    const double limit = kThreshold * (1.0 - 1e-9) - 6e-6 * magnitude_ * std::sqrt(length2);
    const std::size_t planes = certifying_.size();
    std::size_t best = planes;
    double bestAlpha = 0.0;
    for (std::size_t k = 0; k < planes; ++k)
    {
        const std::size_t slot = k == 0 ? lastPlane_ : (k <= lastPlane_ ? k - 1 : k);
        if (slot >= planes)
            continue;
        const Certifier& plane = certifying_[slot];
        const double alpha = glm::dot(n, plane.normal);
        const double room = limit - (alpha >= 0.0 ? alpha * plane.up : -alpha * plane.down);
        if (room >= 0.0 && std::max(0.0, length2 - alpha * alpha) * reach2_ <= room * room)
        {
            lastPlane_ = slot;
            return true;
        }
        if (above(alpha >= 0.0 ? plane.highestPoint : plane.lowestPoint))
        {
            lastPlane_ = slot;
            return false;
        }
        if (alpha > bestAlpha)
        {
            bestAlpha = alpha;
            best = slot;
        }
    }
    // Along the plane most aligned with n, points off its near list lie deep enough below that only the
    // near list needs the written test.
    if (best < planes)
    {
        const Certifier& plane = certifying_[best];
        const double room = limit - bestAlpha * (plane.depth - nearReach_ - 2.0 * outside_);
        if (room >= 0.0 && std::max(0.0, length2 - bestAlpha * bestAlpha) * reach2_ <= room * room)
        {
            for (const auto& [j, dj] : byIndex_[plane.plane])
                if (above(j))
                    return false;
            return true;
        }
    }
    // The rest of the written test: the point that failed the last triple, the points near a, then all.
    if (lastAbove_ >= 0 && above(lastAbove_))
        return false;
    for (int j : local_)
        if (above(j))
        {
            lastAbove_ = j;
            return false;
        }
    for (int j : testOrder_)
        if (!isLocal_[j] && above(j))
        {
            lastAbove_ = j;
            return false;
        }
    return true;
}

std::vector<Convexer::Triangle> ShellTriangleSearch::Run()
{
    std::vector<Convexer::Triangle> triangles;
    // Flat faces make the output cubic in their point counts: room for the triples listed from every
    // plane (within the n^3 / 3 the search can give), so growth never copies millions of triangles.
    // Untouched room costs address space only; beyond 50 million triangles the output grows as it comes.
    const double most = static_cast<double>(n_) * n_ * n_ / 3.0 + 16.0 * n_;
    double listed = 16.0 * n_;
    for (const auto& list : byIndex_)
    {
        const double m = static_cast<double>(list.size());
        listed += m * (m - 1.0) * (m - 2.0) / 2.0;
    }
    try
    {
        triangles.reserve(static_cast<std::size_t>(std::min({most, listed, 5.0e7})));
    }
    catch (const std::bad_alloc&)
    {
        // Growth as it comes, then.
    }
    complete_.assign(points_.size(), 0);
    marks_.assign((points_.size() + 63) / 64, 0);
    for (int a = 0; a < n_; ++a)
    {
        pairA_ = a;
        PrepareCorner(a);
        bool found = false;
        std::size_t next = 0;
        for (int b = 0; b < n_; ++b)
        {
            if (b == a || complete_[b])
                continue;
            // Candidates c as a set of marks, so they come out in index order.
            for (; next < listed_.size() && listed_[next].b == b; ++next)
            {
                const Listed& entry = listed_[next];
                const NearSet& set = nearSets_[static_cast<std::size_t>(entry.plane)];
                if (!set.words.empty() && set.deepest <= entry.budget)
                {
                    // The whole near list qualifies: its marks at once, a word at a time.
                    for (const auto& [word, bits] : set.words)
                    {
                        if (marks_[word] == 0)
                            markedWords_.push_back(word);
                        marks_[word] |= bits;
                    }
                    continue;
                }
                for (const auto& [c, dc] : byIndex_[entry.plane])
                    if (dc <= entry.budget * (1.0 + 1e-12) + 1e-300)
                        Add(c);
            }
            ThinCandidates(b);
            std::sort(markedWords_.begin(), markedWords_.end());
            for (int word : markedWords_)
            {
                std::uint64_t bits = marks_[static_cast<std::size_t>(word)];
                marks_[static_cast<std::size_t>(word)] = 0;
                while (bits)
                {
                    const int c = word * 64 + std::countr_zero(bits);
                    bits &= bits - 1;
                    if (c == a || c == b || complete_[c])
                        continue;
                    if (Passes(a, b, c))
                    {
                        triangles.push_back({a, b, c});
                        found = true;
                    }
                }
            }
            markedWords_.clear();
        }
        if (found)
            complete_[a] = 1;
    }
    return triangles;
}

} // namespace VazeZavOzur::Geometry::Utils
