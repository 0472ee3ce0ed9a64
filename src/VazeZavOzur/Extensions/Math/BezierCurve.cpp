/*
 * Evaluates Bezier curves by repeated interpolation: a cubic blends two quadratics, each a blend
 * of two lines. The inverse has no closed form here; it samples the cubic and keeps the nearest
 * parameter.
 */
#include "VazeZavOzur/Extensions/Math/BezierCurve.h"

#include "VazeZavOzur/Extensions/Math/VectorMath.h"

#include <limits>

namespace VazeZavOzur::Extensions::Math
{

using Engine::Vector3;

Vector3 BezierCurve::Square(const Vector3& v0, const Vector3& v1, const Vector3& v2, float t)
{
    return VectorMath::Lerp(VectorMath::Lerp(v0, v1, t), VectorMath::Lerp(v1, v2, t), t);
}

Vector3 BezierCurve::Cube(const Vector3& v0, const Vector3& v1, const Vector3& v2, const Vector3& v3, float t)
{
    return VectorMath::Lerp(Square(v0, v1, v2, t), Square(v1, v2, v3, t), t);
}

Vector3 BezierCurve::Tangent(const Vector3& v0, const Vector3& v1, const Vector3& v2, const Vector3& v3,
                             float t)
{
    const float u = 1.0f - t;
    // Uses t as given, without clamping. At t = 0 this is 3 (v1 - v0), so a handle lying on its
    // anchor yields a zero vector there.
    return -3.0f * u * u * v0 + (3.0f * u * u - 6.0f * u * t) * v1 + (6.0f * u * t - 3.0f * t * t) * v2 +
           3.0f * t * t * v3;
}

float BezierCurve::CubeInverse(const Vector3& v0, const Vector3& v1, const Vector3& v2, const Vector3& v3,
                               const Vector3& p, float& minDist)
{
    minDist = std::numeric_limits<float>::max();
    float best = 0.0f;
    // The step accumulates in single precision, so the last sample lies just below 1.
    for (float t = 0.0f; t < 1.0f; t += 0.01f)
    {
        const float distance = glm::length(Cube(v0, v1, v2, v3, t) - p);
        // The strict comparison keeps the earliest of equal samples; if no distance compares as
        // smaller, as with NaN points, the result stays 0.
        if (distance < minDist)
        {
            minDist = distance;
            best = t;
        }
    }
    return best;
}

} // namespace VazeZavOzur::Extensions::Math
