/*
 * Builds keyframed curves and evaluates them by finding the two keys around a time and blending
 * their values and tangents. The constructor sorts the keys, and the search in Evaluate relies on
 * that order.
 */
#include "VazeZavOzur/Extensions/Math/AnimationCurve.h"

#include <algorithm>

namespace VazeZavOzur::Extensions::Math
{

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys))
{
    // Stable, so keys sharing a time keep their given order and can form a jump.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal times would divide by zero; the slope is then 0.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys_.empty())
        return 0.0f;
    // Written so that a NaN time gives the first value instead of searching past the last key.
    if (!(time > keys_.front().time))
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    // The checks above leave a time strictly inside the keys, so both `upper` and the key before
    // it exist.
    const auto upper = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(upper - 1);
    const Key& b = *upper;
    const float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    // Tangents are value per unit of time, hence the factor `span` below. EaseInOut(0, 0, 2, 10)
    // at time 0.5 has s = 0.25 and gives 1.5625.
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * span * a.outTangent +
           (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

} // namespace VazeZavOzur::Extensions::Math
