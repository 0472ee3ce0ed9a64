/*
 * Turns a list of points into a curve that can be walked at even speed. The constructor samples
 * each segment and records the length so far; PointAt searches that table for a distance and has
 * Curve compute the point. The three sample vectors run in parallel and must grow together.
 */
#include "Engine/Tweening/Path.h"

#include <algorithm>

namespace Engine::Tweening
{
namespace
{
constexpr int SamplesPerCurvedSegment = 32;
} // namespace

Path::Path(std::vector<Vector3> points, PathType type) : points_(std::move(points)), type_(type)
{
    if (points_.size() < 2)
        return;
    // A straight segment needs only its end point, while a curved one is measured as 32 short
    // chords.
    const int samples = type_ == PathType::Linear ? 1 : SamplesPerCurvedSegment;
    sampleSegment_.push_back(0);
    sampleT_.push_back(0.0f);
    cumulative_.push_back(0.0f);
    Vector3 previous = points_.front();
    for (std::size_t segment = 0; segment + 1 < points_.size(); ++segment)
    {
        for (int i = 1; i <= samples; ++i)
        {
            const float t = static_cast<float>(i) / static_cast<float>(samples);
            const Vector3 point = Curve(segment, t);
            sampleSegment_.push_back(segment);
            sampleT_.push_back(t);
            cumulative_.push_back(cumulative_.back() + glm::length(point - previous));
            previous = point;
        }
    }
}

Vector3 Path::Curve(std::size_t segment, float t) const
{
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear)
        return p1 * (1.0f - t) + p2 * t;
    // At either end of the path the missing neighbour is replaced by the end point itself.
    const Vector3& p0 = points_[segment == 0 ? 0 : segment - 1];
    const Vector3& p3 = points_[std::min(segment + 2, points_.size() - 1)];
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 Path::PointAt(float fraction) const
{
    if (points_.empty())
        return Vector3(0.0f);
    // A path without length has no table to search, or only zero spans, so it jumps to the last
    // point at fraction 1.
    if (points_.size() == 1 || Length() <= 0.0f)
        return fraction >= 1.0f ? points_.back() : points_.front();
    if (fraction <= 0.0f)
        return points_.front();
    if (fraction >= 1.0f)
        return points_.back();
    const float distance = fraction * Length();
    const auto upper = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    // The first entry is 0 and distance is not negative, so hi is at least 1 and lo is valid. The
    // min covers a distance that reaches the total length.
    const std::size_t hi =
        std::min<std::size_t>(static_cast<std::size_t>(upper - cumulative_.begin()), cumulative_.size() - 1);
    const std::size_t lo = hi - 1;
    const float span = cumulative_[hi] - cumulative_[lo];
    const float blend = span > 0.0f ? (distance - cumulative_[lo]) / span : 0.0f;
    // Samples of one segment share it; across a boundary the lower sample sits at t = 1 of the
    // previous segment, which is t = 0 of this one.
    const std::size_t segment = sampleSegment_[hi];
    const float t0 = sampleSegment_[lo] == segment ? sampleT_[lo] : 0.0f;
    // For linear points at 0, 1 and 4 the table is 0, 1, 4. Fraction 0.5 is distance 2, so hi = 2,
    // blend = 1/3, and segment 1 gives 2.
    return Curve(segment, t0 + (sampleT_[hi] - t0) * blend);
}

} // namespace Engine::Tweening
