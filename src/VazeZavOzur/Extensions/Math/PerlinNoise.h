#pragma once

namespace VazeZavOzur::Extensions::Math
{

// Two-dimensional gradient noise on a unit lattice, scaled into 0..1 (0.5 at every lattice point).
class PerlinNoise
{
public:
    static float Sample(float x, float y);
};

} // namespace VazeZavOzur::Extensions::Math
