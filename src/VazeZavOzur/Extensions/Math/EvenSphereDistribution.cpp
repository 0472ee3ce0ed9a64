/*
 * Turns an index into two angles, theta from the pole and phi around the z axis, and those into a
 * point.
 */
#include "VazeZavOzur/Extensions/Math/EvenSphereDistribution.h"

#include <cmath>

namespace VazeZavOzur::Extensions::Math
{

Engine::Vector3 EvenSphereDistribution::Calculate(int count, int index, float radius)
{
    if (count < 2)
        return Engine::Vector3(0.0f);
    // The cosine falls in equal steps from 1 to -1, so points cover equal bands of area: count 5,
    // index 2 gives 0, the equator.
    const float theta = std::acos(1.0f - 2.0f * static_cast<float>(index) / static_cast<float>(count - 1));
    // 2 pi times the fractional part of the golden ratio.
    const float phi = static_cast<float>(index) * 6.2831855f * 0.618003f;
    return Engine::Vector3(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                           std::cos(theta)) *
           radius;
}

} // namespace VazeZavOzur::Extensions::Math
