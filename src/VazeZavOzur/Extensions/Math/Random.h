#pragma once

#include <cstdint>

namespace VazeZavOzur::Extensions::Math
{

// The library's shared pseudo-random generator (the engine has none yet). Seeded for repeatable runs.
class Random
{
public:
    static void SetSeed(std::uint32_t seed);
    // Uniform in [0, 1].
    static float Value();
    // Uniform in [min, max].
    static float Range(float min, float max);
};

} // namespace VazeZavOzur::Extensions::Math
