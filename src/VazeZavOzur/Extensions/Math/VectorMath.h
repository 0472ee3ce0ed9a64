#pragma once

#include "Engine/Core/Math.h"

namespace VazeZavOzur::Extensions::Math
{

// Vector and rotation helpers with the engine's conventions for degenerate input.
class VectorMath
{
public:
    // Unit vector along v, or zero for vectors shorter than 1e-5, so degenerate handles never turn into NaN.
    static Engine::Vector3 Normalize(const Engine::Vector3& v);
    static Engine::Vector2 Normalize(const Engine::Vector2& v);
    // Linear interpolation with t clamped to 0..1.
    static Engine::Vector3 Lerp(const Engine::Vector3& a, const Engine::Vector3& b, float t);
    // Linear blend of two rotations along the shorter arc, normalized; t is clamped to 0..1.
    static Engine::Quaternion Nlerp(const Engine::Quaternion& a, const Engine::Quaternion& b, float t);
};

} // namespace VazeZavOzur::Extensions::Math
