#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine
{
class Transform;
class MeshFilter;
} // namespace Engine

namespace VazeZavOzur::Geometry::Triangulation
{

// Editor check of the triangulator: the outline is the world positions of `transforms`, in order. (The
// editor view's lines between consecutive transforms are left out: the engine has no gizmo drawing.)
class TriangulationTest : public Engine::Component
{
public:
    std::vector<Engine::Ref<Engine::Transform>> transforms;
    Engine::Ref<Engine::MeshFilter> filter;

    // Assigns the filter a new mesh with the outline as vertices and the triangulation as triangles.
    void Execute();
};

} // namespace VazeZavOzur::Geometry::Triangulation
