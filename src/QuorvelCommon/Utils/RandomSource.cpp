#include "QuorvelCommon/Utils/RandomSource.h"

namespace QuorvelCommon::Utils
{

int RandomSource::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive - 1 <= minInclusive)
        return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

RandomSource& RandomSource::Shared()
{
    static RandomSource shared;
    return shared;
}

} // namespace QuorvelCommon::Utils
