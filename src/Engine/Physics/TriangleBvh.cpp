/*
 * Builds a binary tree of boxes over a triangle list and walks it to find the nearest triangle a
 * ray hits. The constructor checks the indices, stores each triangle as a corner and two edges,
 * and has BuildNode split the list recursively, reordering triangles_ so that a leaf covers one
 * contiguous run. Raycast descends with an explicit stack, nearer child first, and shrinks its
 * limit with the hits it accepts. Both rely on the same node layout: a left child directly follows
 * its parent, so only the right child's index is stored.
 */
#include "Engine/Physics/TriangleBvh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace Engine
{
namespace
{
// Bounds both the splitting in BuildNode and the fixed stack in Raycast, whose pushes are not
// checked; a deeper tree would overrun it.
constexpr int MaxDepth = 48;

// Slab test; the entry distance, or +inf when the ray misses the box within [0, limit].
float EnterBox(Vector3 min, Vector3 max, Vector3 origin, Vector3 inverse, float limit)
{
    const Vector3 t0 = (min - origin) * inverse;
    const Vector3 t1 = (max - origin) * inverse;
    // A negative direction component reaches the max plane first, so the two distances are sorted
    // per axis.
    const Vector3 near = glm::min(t0, t1);
    const Vector3 far = glm::max(t0, t1);
    // The 0 makes a ray that starts inside the box enter at 0, and makes a box wholly behind the
    // origin a miss.
    const float enter = std::max({near.x, near.y, near.z, 0.0f});
    const float exit = std::min({far.x, far.y, far.z, limit});
    return enter <= exit ? enter : std::numeric_limits<float>::infinity();
}
} // namespace

TriangleBvh::TriangleBvh(const std::vector<Vector3>& vertices, const std::vector<std::uint32_t>& indices)
{
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("TriangleBvh: index count is not a multiple of 3");
    const std::size_t count = indices.size() / 3;
    triangles_.reserve(count);
    std::vector<Vector3> centres;
    centres.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint32_t ia = indices[3 * i];
        const std::uint32_t ib = indices[3 * i + 1];
        const std::uint32_t ic = indices[3 * i + 2];
        if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size())
            throw std::out_of_range("TriangleBvh: triangle " + std::to_string(i) +
                                    " indexes past the vertices");
        const Vector3 a = vertices[ia];
        // The list index travels with the triangle, because BuildNode moves triangles to other
        // slots and hits must report the caller's numbering.
        triangles_.push_back({a, vertices[ib] - a, vertices[ic] - a, static_cast<int>(i)});
        centres.push_back((a + vertices[ib] + vertices[ic]) / 3.0f);
    }
    if (count == 0)
        return;
    // A starting size, not a limit: 10 triangles reserve 6 slots but produce 7 nodes, and the
    // vector grows.
    nodes_.reserve(2 * count / LeafSize + 1);
    BuildNode(centres, 0, static_cast<std::uint32_t>(count), 0);
}

std::uint32_t TriangleBvh::BuildNode(std::vector<Vector3>& centres, std::uint32_t first, std::uint32_t count,
                                     int depth)
{
    // The node is addressed by index throughout, because the recursive calls append to nodes_ and
    // may move its storage, which would leave a reference dangling.
    const std::uint32_t index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
    Vector3 min(std::numeric_limits<float>::infinity());
    Vector3 max(-std::numeric_limits<float>::infinity());
    Vector3 centreMin = min;
    Vector3 centreMax = max;
    for (std::uint32_t i = first; i < first + count; ++i)
    {
        const Triangle& t = triangles_[i];
        for (const Vector3 p : {t.a, t.a + t.ab, t.a + t.ac})
        {
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
        centreMin = glm::min(centreMin, centres[i]);
        centreMax = glm::max(centreMax, centres[i]);
    }
    nodes_[index].min = min;
    nodes_[index].max = max;
    if (count <= LeafSize || depth >= MaxDepth)
    {
        nodes_[index].first = first;
        nodes_[index].count = count;
        return index;
    }

    const Vector3 extent = centreMax - centreMin;
    // Splits where the centres spread most: an extent of (4, 9, 2) picks axis 1. Ties go to the
    // earlier axis.
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
    // Sort the range's triangles (and their centres alongside) around the median centre.
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), first);
    // Splitting by count rather than by position leaves both halves non-empty even when all the
    // centres coincide, so the recursion always makes progress.
    const std::uint32_t half = count / 2;
    // Only partitions around the median, leaving each half unordered; that is all the split needs
    // and is cheaper than a full sort.
    std::nth_element(order.begin(), order.begin() + half, order.end(),
                     [&](std::uint32_t l, std::uint32_t r) { return centres[l][axis] < centres[r][axis]; });
    std::vector<Triangle> triangles(count);
    std::vector<Vector3> sortedCentres(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // order holds slots of the whole array, as it was filled from first. The copies are needed
        // because writing in place would overwrite triangles still to be read.
        triangles[i] = triangles_[order[i]];
        sortedCentres[i] = centres[order[i]];
    }
    std::copy(triangles.begin(), triangles.end(), triangles_.begin() + first);
    std::copy(sortedCentres.begin(), sortedCentres.end(), centres.begin() + first);

    BuildNode(centres, first, half, depth + 1); // the left child is the next node
    // Must come after the left subtree is complete, whose size decides where this node lands: for
    // 12 triangles the left half fills nodes 1 to 3 and the right child is node 4.
    const std::uint32_t right = BuildNode(centres, first + half, count - half, depth + 1);
    nodes_[index].first = right;
    // Zero marks an inner node for Raycast, so an empty leaf must not exist; the constructor
    // returns before building one for an empty list.
    nodes_[index].count = 0;
    return index;
}

Bounds TriangleBvh::GetBounds() const
{
    if (nodes_.empty())
        return {};
    return Bounds::FromMinMax(nodes_.front().min, nodes_.front().max);
}

std::optional<TriangleBvh::Hit> TriangleBvh::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                     bool cullBackFaces) const
{
    if (nodes_.empty() || !(maxDistance >= 0.0f))
        return std::nullopt;
    // Zero components would make 0 * inf in the slab test; a tiny stand-in keeps it finite.
    Vector3 inverse;
    for (int i = 0; i < 3; ++i)
    {
        const float d = std::abs(direction[i]) < 1e-30f ? std::copysign(1e-30f, direction[i]) : direction[i];
        inverse[i] = 1.0f / d;
    }

    std::optional<Hit> best;
    float limit = maxDistance;
    constexpr float Miss = std::numeric_limits<float>::infinity();
    // Depth-first; each level adds at most one pending node. Entries keep their entry
    // distance so that nodes beyond a hit found meanwhile are skipped.
    std::array<std::pair<std::uint32_t, float>, MaxDepth + 2> stack{};
    std::size_t size = 0;
    const float rootEnter = EnterBox(nodes_[0].min, nodes_[0].max, origin, inverse, limit);
    if (rootEnter == Miss)
        return std::nullopt;
    stack[size++] = {0, rootEnter};
    while (size > 0)
    {
        const auto [index, enter] = stack[--size];
        if (enter > limit)
            continue;
        const Node& node = nodes_[index];
        if (node.count > 0)
        {
            for (std::uint32_t i = node.first; i < node.first + node.count; ++i)
            {
                // Moller-Trumbore. det > 0 exactly when the front face looks at the ray.
                const Triangle& t = triangles_[i];
                const Vector3 p = glm::cross(direction, t.ac);
                const float det = glm::dot(t.ab, p);
                // A zero det means the ray runs parallel to the triangle's plane or the triangle
                // has no area; the division below would then fail.
                if (cullBackFaces ? det <= 0.0f : det == 0.0f)
                    continue;
                const float inv = 1.0f / det;
                const Vector3 s = origin - t.a;
                const float u = glm::dot(s, p) * inv;
                if (u < 0.0f || u > 1.0f)
                    continue;
                const Vector3 q = glm::cross(s, t.ab);
                const float v = glm::dot(direction, q) * inv;
                // u = 0.7 and v = 0.4 are each in range, but their sum of 1.1 lies beyond the edge
                // opposite corner a.
                if (v < 0.0f || u + v > 1.0f)
                    continue;
                const float distance = glm::dot(t.ac, q) * inv;
                // A distance equal to the limit has to pass here, as it does at the stack check
                // above, so that the tie rule below decides and not the visiting order.
                if (distance < 0.0f || distance > limit)
                    continue;
                if (best && distance == limit && t.index > best->triangle)
                    continue; // equal distance (a shared edge): the lower triangle index wins
                best = Hit{distance, t.index, u, v, glm::cross(t.ab, t.ac)};
                limit = distance;
            }
            continue;
        }
        const std::uint32_t left = index + 1;
        const std::uint32_t right = node.first;
        const float enterLeft = EnterBox(nodes_[left].min, nodes_[left].max, origin, inverse, limit);
        const float enterRight = EnterBox(nodes_[right].min, nodes_[right].max, origin, inverse, limit);
        // With the left child entered at 2 and the right at 5, the right is pushed first and the
        // left popped next; a hit at 4 in the left then discards the right unopened. A missed
        // child is infinitely far and is not pushed.
        const bool leftFirst = enterLeft <= enterRight;
        // Push the farther child first so the nearer one is visited next.
        const std::uint32_t nearChild = leftFirst ? left : right;
        const std::uint32_t farChild = leftFirst ? right : left;
        const float nearEnter = leftFirst ? enterLeft : enterRight;
        const float farEnter = leftFirst ? enterRight : enterLeft;
        if (farEnter != Miss)
            stack[size++] = {farChild, farEnter};
        if (nearEnter != Miss)
            stack[size++] = {nearChild, nearEnter};
    }
    return best;
}

} // namespace Engine
