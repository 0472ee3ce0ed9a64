#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Bounds.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine
{

// A bounding-volume hierarchy over a triangle list, for ray queries that touch a few dozen
// triangles of a mesh with tens of thousands. Built by median splits along the widest axis of
// the triangle centres.
class TriangleBvh
{
public:
    struct Hit
    {
        float distance = 0.0f; // ray parameter
        int triangle = -1;     // index of the triangle in the list given to Build
        float u = 0.0f;        // barycentric weights of the triangle's second and third vertex
        float v = 0.0f;
        Vector3 normal{0.0f}; // (b - a) x (c - a), not normalized
    };

    TriangleBvh() = default;
    TriangleBvh(const std::vector<Vector3>& vertices, const std::vector<std::uint32_t>& indices);

    // The nearest triangle the ray origin + t * direction meets with 0 <= t <= maxDistance.
    // With cullBackFaces, only triangles whose clockwise front (the side (b-a) x (c-a) points
    // to) faces the ray count.
    std::optional<Hit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                               bool cullBackFaces) const;

    Bounds GetBounds() const;
    int TriangleCount() const { return static_cast<int>(triangles_.size()); }

private:
    static constexpr std::uint32_t LeafSize = 4;

    struct Node
    {
        Vector3 min{0.0f};
        Vector3 max{0.0f};
        // Leaf: first triangle slot. Inner node: index of the right child; the left child is
        // the node right after this one.
        std::uint32_t first = 0;
        std::uint32_t count = 0; // leaf: triangle count; 0 for inner nodes
    };

    struct Triangle
    {
        Vector3 a{0.0f};
        Vector3 ab{0.0f};
        Vector3 ac{0.0f};
        int index = 0;
    };

    std::uint32_t BuildNode(std::vector<Vector3>& centres, std::uint32_t first, std::uint32_t count,
                            int depth);

    std::vector<Node> nodes_;
    std::vector<Triangle> triangles_; // in leaf order
};

} // namespace Engine
