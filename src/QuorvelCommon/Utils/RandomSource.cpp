/*
 * Draws uniform integers and doubles from one Mersenne Twister, whose state moves on with the
 * draws, so a seed repeats its picks only for the same sequence of calls.
 */
#include "QuorvelCommon/Utils/RandomSource.h"

#include <cmath>
#include <limits>

namespace QuorvelCommon::Utils
{

int RandomSource::Range(int minInclusive, int maxExclusive)
{
    // Range(3, 4) can only give 3, so it returns without advancing the engine.
    if (maxExclusive - 1 <= minInclusive)
        return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

double RandomSource::RangeClosed(double minInclusive, double maxInclusive)
{
    // Written as a negation so that a NaN bound also ends here.
    if (!(maxInclusive > minInclusive))
        return minInclusive;
    // The distribution leaves out its upper bound; moving that to the next double makes
    // maxInclusive itself possible.
    const double upper = std::nextafter(maxInclusive, std::numeric_limits<double>::infinity());
    return std::uniform_real_distribution<double>(minInclusive, upper)(engine_);
}

RandomSource& RandomSource::Shared()
{
    static RandomSource shared;
    return shared;
}

} // namespace QuorvelCommon::Utils
