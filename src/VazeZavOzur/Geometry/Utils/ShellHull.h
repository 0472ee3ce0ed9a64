#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace VazeZavOzur::Geometry::Utils
{

// Convex hull of a point cloud in double precision, built incrementally, for bounding how deep a point
// lies inside the cloud. Its facet triangles have input points as corners and form a closed surface around
// an inner point with every facet facing away from it; so the region inside every facet plane lies within
// the true hull, and the smallest plane depth of a point of the hull (offset - dot(normal, point), over
// all planes) never exceeds its true depth by more than Slack().
class ShellHull
{
public:
    struct Plane
    {
        glm::dvec3 normal; // unit, outward
        double offset;     // through the facet's corners
        double highest;    // the largest dot(normal, point) over the cloud
        double lowest;     // the smallest
        int highestPoint;  // where they are reached
        int lowestPoint;
    };

    // False (and no planes) for fewer than four points, a straight cloud, or a surface that fails its
    // checks; callers then fall back to a search that needs no hull. A flat cloud gives its plane facing
    // both ways, every point on it.
    bool Build(const std::vector<Engine::Vector3>& points);

    // One plane per hull face: facets in the same plane (within rounding) are merged.
    const std::vector<Plane>& Planes() const { return planes_; }
    // How far a plane depth may read above the true depth, for any point of the cloud's hull.
    double Slack() const { return slack_; }
    // How far points may lie outside a plane (rounding), so plane depths can be this far below zero.
    double Outside() const { return outside_; }
    // Largest coordinate magnitude plus the cloud's diameter, for rounding allowances.
    double Scale() const { return scale_; }

private:
    struct Facet
    {
        int v[3];
        glm::dvec3 normal;
        double offset;
    };

    bool AddFacet(int a, int b, int c);
    bool Check();
    void MergePlanes();
    void MeasureExtents();

    std::vector<glm::dvec3> points_;
    glm::dvec3 inner_{0.0};
    std::vector<Facet> facets_;
    std::vector<Plane> planes_;
    double scale_ = 0.0;
    double slack_ = 0.0;
    double outside_ = 0.0;
};

} // namespace VazeZavOzur::Geometry::Utils
