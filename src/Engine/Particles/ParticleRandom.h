#pragma once

#include <cstdint>

namespace Engine
{

// A small, fast generator (SplitMix64) with the same sequence on every platform and
// compiler, which the standard distributions do not promise.
class ParticleRandom
{
public:
    explicit ParticleRandom(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t NextBits()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    float Next01() { return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f); }
    float Range(float min, float max) { return min + (max - min) * Next01(); }

private:
    std::uint64_t state_;
};

} // namespace Engine
