#pragma once

#include "Engine/Core/Math.h"

namespace VazeZavOzur::Extensions::Math
{

// Cubic Bezier evaluation on 3D points. Interpolation parameters are clamped to 0..1.
class BezierCurve
{
public:
    static Engine::Vector3 Square(const Engine::Vector3& v0, const Engine::Vector3& v1,
                                  const Engine::Vector3& v2, float t);
    static Engine::Vector3 Cube(const Engine::Vector3& v0, const Engine::Vector3& v1,
                                const Engine::Vector3& v2, const Engine::Vector3& v3, float t);
    // Derivative of the cubic curve, not normalized.
    static Engine::Vector3 Tangent(const Engine::Vector3& v0, const Engine::Vector3& v1,
                                   const Engine::Vector3& v2, const Engine::Vector3& v3, float t);
    // Parameter of the sampled curve point nearest to p (steps of 0.01, the first of equally near samples);
    // minDist receives that distance.
    static float CubeInverse(const Engine::Vector3& v0, const Engine::Vector3& v1, const Engine::Vector3& v2,
                             const Engine::Vector3& v3, const Engine::Vector3& p, float& minDist);
};

} // namespace VazeZavOzur::Extensions::Math
