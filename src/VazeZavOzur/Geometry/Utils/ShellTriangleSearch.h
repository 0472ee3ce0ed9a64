#pragma once

#include "Engine/Core/Math.h"
#include "VazeZavOzur/Geometry/Utils/Convexer.h"
#include "VazeZavOzur/Geometry/Utils/DirectionBuckets.h"
#include "VazeZavOzur/Geometry/Utils/ShellHull.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace VazeZavOzur::Geometry::Utils
{

// The written shell search (for a = 0, 1, ...: every (b, c) not complete, in order, tested against every
// point) answered from the hull's planes, with the same triangles in the same order.
//
// A triple (a, b, c) with normal n passes only if no point lies more than 0.001 above its plane along n;
// then its centroid lies within (0.001 + rounding) / |n| of the hull boundary, and since a point's depth is
// its smallest plane depth, some single plane has D(a) + D(b) + D(c) <= 3 (0.001 + rounding) / |n|
// (D being the plane depth). So:
// - a triple with |n| >= kWellShaped has all three points near one plane: it is listed from the points
//   near the planes through a;
// - a thinner triple has c within a sine window of the line ab, narrower the deeper the midpoints of ab
//   and ac lie, and is found by bucketing the directions from a.
// Candidates are verified with the written test, unless a bound on the highest point above the triple's
// plane already proves it passes.
class ShellTriangleSearch
{
public:
    ShellTriangleSearch(const std::vector<Engine::Vector3>& points, const ShellHull& hull);

    std::vector<Convexer::Triangle> Run();

private:
    struct Near
    {
        int point;
        double depth;
    };
    struct PlaneRef
    {
        int plane;
        double depth;
    };
    // A plane near the current corner, with the cloud's extent above and below the corner along it.
    struct Certifier
    {
        int plane;
        double depth;
        glm::dvec3 normal;
        Engine::Vector3 normalF;
        double up;
        double down;
        int highestPoint;
        int lowestPoint;
    };
    struct Listed
    {
        int b;
        int plane;
        double budget;
    };

    void BuildLists(double pairReach);
    void PrepareCorner(int a);
    double PairDepth(int j) const;
    void ThinCandidates(int b);
    void Add(int c)
    {
        const std::size_t word = static_cast<std::size_t>(c) >> 6;
        if (marks_[word] == 0)
            markedWords_.push_back(static_cast<int>(word));
        marks_[word] |= std::uint64_t(1) << (c & 63);
    }
    bool Marked(int c) const { return (marks_[static_cast<std::size_t>(c) >> 6] >> (c & 63)) & 1u; }
    bool Passes(int a, int b, int c);

    const std::vector<Engine::Vector3>& points_;
    const ShellHull& hull_;
    int n_ = 0;
    double bound_ = 0.0;     // 0.001 plus rounding allowances, against |n| x depth
    double nearReach_ = 0.0; // plane-depth sum below which well-shaped triples are listed
    double pairReach_ = 0.0; // plane-depth sum up to which pair depths are looked up
    double outside_ = 0.0;
    double magnitude_ = 0.0;
    glm::dvec3 centre_{0.0};
    double radius_ = 0.0;

    std::vector<std::vector<Near>> byDepth_; // per plane: points up to pairReach_, shallowest first
    std::vector<std::vector<Near>> byIndex_; // per plane: points up to nearReach_, by index
    // A long near list as nonzero words of marks, with its deepest entry.
    struct NearSet
    {
        std::vector<std::pair<int, std::uint64_t>> words;
        double deepest = -std::numeric_limits<double>::max();
    };
    std::vector<NearSet> nearSets_;
    std::vector<std::vector<PlaneRef>> planesOf_; // per point: planes it lies within pairReach_ of
    std::vector<double> depth_;                   // per point: smallest plane depth
    std::vector<int> testOrder_;

    // Per corner a.
    std::vector<Engine::Vector3> directions_;
    // Points by the z of their direction from the corner, those of deep pairs apart.
    DirectionBuckets shallow_;
    DirectionBuckets deep_;
    std::vector<double> cornerDepth_; // PairDepth of every point with the current corner
    std::vector<int> zeroDirections_;
    std::vector<double> pairDepth_;
    std::vector<int> touched_;
    std::vector<Listed> listed_;
    std::vector<Certifier> certifying_;
    double reach2_ = 0.0; // squared reach of the cloud from the corner
    std::vector<int> local_;
    std::vector<char> isLocal_;
    int pairA_ = 0;
    int lastAbove_ = -1;
    std::size_t lastPlane_ = 0;
    std::vector<char> complete_;
    std::vector<std::uint64_t> marks_; // candidate c of the current pair, one bit each
    std::vector<int> markedWords_;
};

} // namespace VazeZavOzur::Geometry::Utils
