#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Mesh.h"

namespace Engine
{
class Transform;
}

namespace VazeZavOzur::Geometry::Utils
{

// Planar UV projection: the world XZ plane onto a rectangle (x, y of the rectangle = world x, z).
class UVRectMapper
{
public:
    // Replaces UV channel 0 of `mesh` by ((w.x, w.z) - rect.min) / rect.size for each vertex's world
    // position w. The channel must already hold an entry per vertex and the rectangle must have an area;
    // otherwise an error is logged and the mesh is left as it was.
    static bool Map(const Engine::Transform& transform, Engine::Mesh& mesh, const Engine::Rect& rect);
};

} // namespace VazeZavOzur::Geometry::Utils
