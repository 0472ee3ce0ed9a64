/*
 * Turns the aim direction into the head's local space, compares its sideways part with what the
 * cone allows at that depth, and brings it back to world space. The cone's angle is asked from the
 * handler, so the processor set there decides it.
 */
#include "VazeZavOzur/Models/Eyes/BaseEyePostProcessor.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "VazeZavOzur/Extensions/Math/VectorMath.h"
#include "VazeZavOzur/Models/Eyes/EyesHandler.h"

#include <cmath>

namespace VazeZavOzur::Models::Eyes
{

using Engine::Vector2;
using Engine::Vector3;
using Extensions::Math::VectorMath;

void BaseEyePostProcessor::OnValidate()
{
    handler = GetSceneObject().GetComponent<EyesHandler>();
}

Vector3 BaseEyePostProcessor::ClampDirection(const Vector3& dir) const
{
    // Without a handler or a head there is no axis to measure from, so the direction passes
    // unlimited.
    const EyesHandler* eyes = handler.Get();
    if (!eyes || !eyes->headRoot)
        return dir;
    const Engine::Transform& head = *eyes->headRoot;
    const float tangent = std::tan(eyes->Constraint() * 0.017453292f);
    const Vector3 local = head.InverseTransformDirection(dir);
    const Vector2 side(local.x, local.y);
    if (local.z <= 0.0f)
    {
        const Vector3 edge = Vector3(0.0f, 0.0f, 1.0f) + Vector3(VectorMath::Normalize(side) * tangent, 0.0f);
        return VectorMath::Normalize(head.TransformDirection(edge));
    }
    // At 20 degrees the tangent is about 0.364, so a local z of 0.9 allows a sideways length of
    // about 0.328.
    const float limit = local.z * tangent;
    if (glm::length(side) < limit)
        return dir;
    // Keeps the depth and shortens only the sideways part, so the eye still turns towards the same
    // side.
    const Vector3 clamped = Vector3(0.0f, 0.0f, local.z) + Vector3(VectorMath::Normalize(side) * limit, 0.0f);
    return VectorMath::Normalize(head.TransformDirection(clamped));
}

} // namespace VazeZavOzur::Models::Eyes
