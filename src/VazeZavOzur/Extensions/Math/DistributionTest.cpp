/*
 * Lists the whole point set by asking EvenSphereDistribution for each index in turn; a count of
 * zero or less gives an empty list.
 */
#include "VazeZavOzur/Extensions/Math/DistributionTest.h"

#include "VazeZavOzur/Extensions/Math/EvenSphereDistribution.h"

namespace VazeZavOzur::Extensions::Math
{

std::vector<Engine::Vector3> DistributionTest::Points() const
{
    std::vector<Engine::Vector3> points;
    for (int i = 0; i < count; ++i)
        points.push_back(EvenSphereDistribution::Calculate(count, i, radius));
    return points;
}

} // namespace VazeZavOzur::Extensions::Math
