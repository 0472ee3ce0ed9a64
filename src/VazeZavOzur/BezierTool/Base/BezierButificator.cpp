/*
 * Smooths a path by moving handles and blending the rotation and scale of one anchor, writing
 * straight into the caller's lists. Public operations check the index and then call the Unchecked
 * helpers, which index the lists without any test of their own. Butify picks the operation: an end
 * anchor is served by rebuilding around its neighbour, an inner one by recomputing the segments on
 * both sides. Entries are overwritten but not added or removed, so indices stay valid throughout.
 */
#include "VazeZavOzur/BezierTool/Base/BezierButificator.h"

#include "Engine/Core/Log.h"
#include "VazeZavOzur/Extensions/Math/VectorMath.h"

#include <string>

namespace VazeZavOzur::BezierTool::Base
{

using Engine::Vector3;

namespace
{
// The handle keeps its direction and gets half the length of the projection of `towards` onto it.
Vector3 Rescale(const Vector3& handle, const Vector3& anchor, const Vector3& towards)
{
    // With the anchor at the origin, the handle at (0, 0, 1) and `towards` at (0, 4, 6), the
    // direction is z and the projection 6, so the handle moves to (0, 0, 3). A negative projection
    // puts it on the other side of the anchor.
    const Vector3 direction = Extensions::Math::VectorMath::Normalize(handle - anchor);
    return anchor + direction * (0.5f * glm::dot(towards - anchor, direction));
}
} // namespace

BezierButificator::BezierButificator(std::vector<Vector3>& points, std::vector<Engine::Quaternion>& rotations,
                                     std::vector<Vector3>& scales)
    : points_(points), rotations_(rotations), scales_(scales)
{
}

bool BezierButificator::Butify(int index)
{
    const int count = static_cast<int>(points_.size());
    if (index < 0 || index >= count || index % 3 != 0)
        return Fail("Butify", index, "is not an anchor index");
    // An end anchor has a segment on one side only, so the work is centred on the anchor next to
    // it: in a path of 7 points both 0 and 6 lead to 3. A single segment has no such inner anchor
    // and is refused by RebuildControls.
    if (index == 0)
        return RebuildControls(3);
    if (index == count - 1)
        return RebuildControls(count - 4);
    return ButifySegments(index);
}

bool BezierButificator::ButifyEdges(int middle)
{
    if (!CanRebuildAround(middle))
        return Fail("ButifyEdges", middle, "needs an anchor with a segment on each side");
    // The two handles beside `middle` are only read, so a tangent just placed there survives.
    RebuildEdgesUnchecked(middle);
    ButifyRotationAndScaleUnchecked(middle / 3);
    return true;
}

bool BezierButificator::RebuildControls(int middle)
{
    if (!CanRebuildAround(middle))
        return Fail("RebuildControls", middle, "needs an anchor with a segment on each side");
    // Copied before RebuildEdgesUnchecked overwrites the outer handles; the inner handles are then
    // measured against the old outer positions, not the new ones.
    const Vector3 b = points_[middle - 2];
    const Vector3 k = points_[middle - 1];
    const Vector3 m = points_[middle];
    const Vector3 d = points_[middle + 1];
    const Vector3 e = points_[middle + 2];
    RebuildEdgesUnchecked(middle);
    points_[middle + 1] = Rescale(d, m, e);
    points_[middle - 1] = Rescale(k, m, b);
    ButifyRotationAndScaleUnchecked(middle / 3);
    return true;
}

bool BezierButificator::ButifySegments(int middle)
{
    if (!CanRebuildAround(middle))
        return Fail("ButifySegments", middle, "needs an anchor with a segment on each side");
    const int count = static_cast<int>(points_.size());
    const Vector3 a = points_[middle - 3];
    const Vector3 m = points_[middle];
    const Vector3 f = points_[middle + 3];
    const Vector3 u = m - a;
    const Vector3 v = m - f;
    // The handles beside m become m plus and minus a quarter of f - a, opposite and equally long,
    // which makes the curve smooth there. For a = (0, 0), m = (4, 4), f = (8, 0) in a plane, they
    // are (2, 4) and (6, 4), and the outer handles are (0, 2) and (8, 2).
    points_[middle - 2] = a + (u + v) * 0.25f;
    points_[middle + 2] = f + (u + v) * 0.25f;
    points_[middle + 1] = m + (u - v) * 0.25f;
    points_[middle - 1] = m + (v - u) * 0.25f;
    // A further segment beyond the outer anchor means that anchor has a second handle; the new one
    // is turned in line with it to avoid a kink. With middle = 3 the outer anchor is the path's
    // start and this is skipped.
    if (middle - 4 >= 0)
        MirrorTangentUnchecked(middle - 2, -1);
    if (middle + 4 < count)
        MirrorTangentUnchecked(middle + 2, 1);
    ButifyRotationAndScaleUnchecked(middle / 3);
    return true;
}

// Takes the anchor's number, not its point index: point 6 is anchor 2.
bool BezierButificator::ButifyRotationAndScale(int controlIndex)
{
    if (!CanBlendAnchor(controlIndex))
        return Fail("ButifyRotationAndScale", controlIndex, "needs an anchor on each side");
    ButifyRotationAndScaleUnchecked(controlIndex);
    return true;
}

bool BezierButificator::MirrorTangent(int index, int direction)
{
    const int count = static_cast<int>(points_.size());
    // `index` is a handle, index + direction its anchor, and `far` the handle beyond that anchor.
    const int far = index + 2 * direction;
    if ((direction != 1 && direction != -1) || index < 0 || index >= count || far < 0 || far >= count)
        return Fail("MirrorTangent", index, "needs an anchor with a second handle in the given direction");
    MirrorTangentUnchecked(index, direction);
    return true;
}

bool BezierButificator::CanRebuildAround(int middle) const
{
    return middle % 3 == 0 && middle - 3 >= 0 && middle + 3 < static_cast<int>(points_.size()) &&
           CanBlendAnchor(middle / 3);
}

bool BezierButificator::CanBlendAnchor(int controlIndex) const
{
    return controlIndex - 1 >= 0 && controlIndex + 1 < static_cast<int>(rotations_.size()) &&
           controlIndex + 1 < static_cast<int>(scales_.size());
}

bool BezierButificator::Fail(std::string_view operation, int index, std::string_view reason) const
{
    Engine::Log::Error("BezierButificator." + std::string(operation) + ": index " + std::to_string(index) +
                       " " + std::string(reason) + " (path of " + std::to_string(points_.size()) +
                       " points); nothing changed");
    return false;
}

void BezierButificator::RebuildEdgesUnchecked(int middle)
{
    const Vector3 a = points_[middle - 3];
    const Vector3 b = points_[middle - 2];
    const Vector3 k = points_[middle - 1];
    const Vector3 d = points_[middle + 1];
    const Vector3 e = points_[middle + 2];
    const Vector3 f = points_[middle + 3];
    points_[middle - 2] = Rescale(b, a, k);
    points_[middle + 2] = Rescale(e, f, d);
}

void BezierButificator::MirrorTangentUnchecked(int index, int direction)
{
    // The handle keeps its length and takes the direction opposite to the other handle. With the
    // anchor at the origin, the other handle at (0, 0, -2) and a length of 3, it lands at (0, 0,
    // 3).
    const Vector3 anchor = points_[index + direction];
    const Vector3 other = points_[index + 2 * direction];
    points_[index] = anchor + Extensions::Math::VectorMath::Normalize(anchor - other) *
                                  glm::length(points_[index] - anchor);
}

void BezierButificator::ButifyRotationAndScaleUnchecked(int controlIndex)
{
    // The anchor's own rotation and scale do not enter the blend; they are replaced by the
    // midpoint of its neighbours.
    rotations_[controlIndex] =
        Extensions::Math::VectorMath::Nlerp(rotations_[controlIndex - 1], rotations_[controlIndex + 1], 0.5f);
    scales_[controlIndex] = (scales_[controlIndex - 1] + scales_[controlIndex + 1]) * 0.5f;
}

} // namespace VazeZavOzur::BezierTool::Base
