#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace VazeZavOzur::Extensions::Math
{

// Editor preview of the sphere distribution. The engine has no gizmo drawing, so the centres of the small
// spheres (radius 0.1) the editor view would draw are exposed instead.
class DistributionTest : public Engine::Component
{
public:
    int count = 0;
    float radius = 1.0f;

    std::vector<Engine::Vector3> Points() const;
};

} // namespace VazeZavOzur::Extensions::Math
