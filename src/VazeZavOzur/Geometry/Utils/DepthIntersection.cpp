/*
 * Transforms the mesh's vertices into the blade's local space and records how far they reach along
 * x on either side, stopping as soon as both sides are deep enough. With a required depth of 0.1,
 * reaches of -0.2 and 0.15 succeed, but -0.2 and 0.05 do not.
 */
#include "VazeZavOzur/Geometry/Utils/DepthIntersection.h"

#include "Engine/Core/Transform.h"

#include <algorithm>

namespace VazeZavOzur::Geometry::Utils
{

bool DepthIntersection::Intersect(const Engine::Transform& intersectionTransform,
                                  const Engine::Transform& modelTransform, const Engine::Mesh& mesh,
                                  float requiredDepth, float maxDistance)
{
    const Engine::Matrix4x4 modelToBlade =
        intersectionTransform.WorldToLocalMatrix() * modelTransform.LocalToWorldMatrix();
    // Both start on the blade's plane, so a side no vertex reaches stays at 0.
    float minX = 0.0f;
    float maxX = 0.0f;
    for (const auto& vertex : mesh.vertices)
    {
        const Engine::Vector3 local(modelToBlade * Engine::Vector4(vertex, 1.0f));
        if (glm::length(local) > maxDistance)
            continue;
        minX = std::min(minX, local.x);
        maxX = std::max(maxX, local.x);
        if (minX < -requiredDepth && maxX > requiredDepth)
            return true;
    }
    return false;
}

} // namespace VazeZavOzur::Geometry::Utils
