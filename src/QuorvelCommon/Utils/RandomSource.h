#pragma once

#include <cstdint>
#include <random>

namespace QuorvelCommon::Utils
{

// A seedable source of random picks. Bind one (seeded from the run's seed) where a scene wants
// replayable picks; otherwise callers use Shared(), seeded from the system.
class RandomSource
{
public:
    RandomSource() : engine_(std::random_device{}()) {}
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform over the closed range [minInclusive, maxInclusive]; minInclusive when it is empty.
    double RangeClosed(double minInclusive, double maxInclusive);

    static RandomSource& Shared();

private:
    std::mt19937 engine_;
};

} // namespace QuorvelCommon::Utils
