#pragma once

#include "Engine/Core/Math.h"
#include "VazeZavOzur/Geometry/Utils/DirectionBuckets.h"

#include <utility>
#include <vector>

namespace VazeZavOzur::Geometry::Utils
{

// Narrows the hull's triple search to the triples that can pass the shell test.
//
// If (a, b, c) passes with normal n, every point lies at most 0.001 above the plane along n, so each of the
// three points lies within 0.001 / |n| of the cloud's hull boundary: |n| * depth <= 0.001 (with an allowance
// for rounding). Depths are bounded from below by the depth inside an inner hull (the hull of the extreme
// points in a set of sampled directions, whose facets are found exhaustively). Deep points therefore only
// pass in nearly collinear triples (|n| is the sine of the angle at a), which are found by bucketing the
// directions from a by their z component.
class ShellCandidateFilter
{
public:
    explicit ShellCandidateFilter(const std::vector<Engine::Vector3>& points);

    // Ordered pairs (b, c), sorted, b and c distinct from a and not complete, that include every pair for
    // which Convexer::TriangleOnShell(points, a, b, c) holds.
    void Candidates(int a, const std::vector<bool>& complete, std::vector<std::pair<int, int>>& out);

    // The lower bound on the depth of point i inside the hull used for pruning (0 near the boundary).
    float Depth(int i) const { return depth_[i]; }
    // Every point index, shallowest first: the order in which a shell test meets a disqualifying point
    // soonest.
    const std::vector<int>& TestOrder() const { return testOrder_; }

private:
    struct Plane
    {
        glm::dvec3 normal;
        double offset;
    };

    void ComputeDepths();
    std::vector<Plane> InnerHullPlanes(const std::vector<int>& extremes) const;
    void Collect(int a, int b, int c, float depthAB, const std::vector<bool>& complete,
                 std::vector<int>& out) const;

    const std::vector<Engine::Vector3>& points_;
    std::vector<float> depth_;
    std::vector<int> testOrder_;
    double scale_ = 0.0;
    float bound_ = 0.0f;

    std::vector<Engine::Vector3> directions_;
    DirectionBuckets buckets_;
    std::vector<int> zeroDirections_;
};

} // namespace VazeZavOzur::Geometry::Utils
