/*
 * Converts a z value and a sine limit into the bucket ranges that the header's templates walk.
 */
#include "VazeZavOzur/Geometry/Utils/DirectionBuckets.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace VazeZavOzur::Geometry::Utils
{

// With 10 buckets, z = 0 falls in bucket 5, and z = 1 would give 10 but is clamped to 9. Window
// ends beyond -1 or 1 are clamped likewise.
int DirectionBuckets::Bucket(float z) const
{
    return std::clamp(static_cast<int>((z + 1.0f) * 0.5f * static_cast<float>(count_)), 0, count_ - 1);
}

DirectionBuckets::Runs DirectionBuckets::RunsFor(float z, float sineLimit) const
{
    // The small extra covers directions that are not exactly unit.
    const float reach = std::asin(std::min(sineLimit, 1.0f)) + 1e-4f;
    Runs runs{Bucket(z - reach), Bucket(z + reach), Bucket(-z - reach), Bucket(-z + reach)};
    if (runs.from2 < runs.from1)
    {
        std::swap(runs.from1, runs.from2);
        std::swap(runs.to1, runs.to2);
    }
    // Overlapping or adjacent runs are joined, since a shared bucket would otherwise be visited
    // twice.
    if (runs.from2 <= runs.to1 + 1)
    {
        runs.to1 = std::max(runs.to1, runs.to2);
        runs.from2 = 1;
        runs.to2 = 0;
    }
    return runs;
}

} // namespace VazeZavOzur::Geometry::Utils
