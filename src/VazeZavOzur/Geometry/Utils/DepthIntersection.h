#pragma once

#include "Engine/Render/Mesh.h"

namespace Engine
{
class Transform;
}

namespace VazeZavOzur::Geometry::Utils
{

// Whether a model pierces a blade: the blade is the local YZ plane of its transform, and the model must
// reach deeper than requiredDepth on both sides within maxDistance of the blade's origin.
class DepthIntersection
{
public:
    static bool Intersect(const Engine::Transform& intersectionTransform,
                          const Engine::Transform& modelTransform, const Engine::Mesh& mesh,
                          float requiredDepth, float maxDistance);
};

} // namespace VazeZavOzur::Geometry::Utils
