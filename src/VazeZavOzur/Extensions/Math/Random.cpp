#include "VazeZavOzur/Extensions/Math/Random.h"

#include <random>

namespace VazeZavOzur::Extensions::Math
{

namespace
{
std::mt19937& Generator()
{
    static std::mt19937 generator(12345u);
    return generator;
}
} // namespace

void Random::SetSeed(std::uint32_t seed)
{
    Generator().seed(seed);
}

float Random::Value()
{
    // 24 random bits give every float step of [0, 1] with 1 itself included.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

} // namespace VazeZavOzur::Extensions::Math
