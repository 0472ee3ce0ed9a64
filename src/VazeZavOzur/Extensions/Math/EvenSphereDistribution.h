#pragma once

#include "Engine/Core/Math.h"

namespace VazeZavOzur::Extensions::Math
{

// Points spread evenly over a sphere along a golden-angle spiral.
class EvenSphereDistribution
{
public:
    // The index-th of count points on a sphere of `radius` around the origin: index 0 is the pole
    // (0, 0, radius), index count - 1 the opposite pole; fewer than two points give the origin.
    static Engine::Vector3 Calculate(int count, int index, float radius);
};

} // namespace VazeZavOzur::Extensions::Math
