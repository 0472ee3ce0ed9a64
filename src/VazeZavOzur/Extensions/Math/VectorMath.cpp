/*
 * Small helpers that clamp the blend factor and return zero for vectors too short to normalize.
 */
#include "VazeZavOzur/Extensions/Math/VectorMath.h"

namespace VazeZavOzur::Extensions::Math
{

using Engine::Quaternion;
using Engine::Vector3;

namespace
{
constexpr float kNormalizeEpsilon = 1e-5f;
}

Vector3 VectorMath::Normalize(const Vector3& v)
{
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : Vector3(0.0f);
}

Engine::Vector2 VectorMath::Normalize(const Engine::Vector2& v)
{
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : Engine::Vector2(0.0f);
}

Vector3 VectorMath::Lerp(const Vector3& a, const Vector3& b, float t)
{
    return a + (b - a) * Engine::Math::Clamp01(t);
}

Quaternion VectorMath::Nlerp(const Quaternion& a, const Quaternion& b, float t)
{
    t = Engine::Math::Clamp01(t);
    // q and -q are the same rotation, so b may be flipped freely. The flip also keeps the blend of
    // two unit quaternions away from zero length: at worst, with dot 0 and t 0.5, it is about 0.71
    // before normalizing.
    const Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    const Quaternion blended(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t,
                             a.y + (target.y - a.y) * t, a.z + (target.z - a.z) * t);
    return glm::normalize(blended);
}

} // namespace VazeZavOzur::Extensions::Math
