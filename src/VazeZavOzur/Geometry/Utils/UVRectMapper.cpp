/*
 * Checks everything before it writes, so a failed call leaves channel 0 untouched, then lays the
 * vertices' world positions flat over the rectangle.
 */
#include "VazeZavOzur/Geometry/Utils/UVRectMapper.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"

#include <string>

namespace VazeZavOzur::Geometry::Utils
{

bool UVRectMapper::Map(const Engine::Transform& transform, Engine::Mesh& mesh, const Engine::Rect& rect)
{
    auto& channel = mesh.uv[0];
    // A longer channel passes; its entries past the vertex count keep their old values.
    if (channel.size() < mesh.vertices.size())
    {
        Engine::Log::Error("UVRectMapper: mesh '" + mesh.name + "' has " + std::to_string(channel.size()) +
                           " UVs in channel 0 for " + std::to_string(mesh.vertices.size()) + " vertices");
        return false;
    }
    if (rect.width == 0.0f || rect.height == 0.0f)
    {
        Engine::Log::Error("UVRectMapper: the rectangle for mesh '" + mesh.name + "' has no area");
        return false;
    }
    const Engine::Vector2 min = rect.Min();
    const Engine::Vector2 size(rect.width, rect.height);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    {
        const Engine::Vector3 w = transform.TransformPoint(mesh.vertices[i]);
        // With min (2, 4) and size (4, 8), a world position of x 3, z 8 gives (0.25, 0.5). Nothing
        // is clamped, so vertices outside the rectangle get values outside 0..1.
        const Engine::Vector2 uv = (Engine::Vector2(w.x, w.z) - min) / size;
        channel[i] = Engine::Vector4(uv.x, uv.y, 0.0f, 0.0f);
    }
    mesh.MarkModified();
    return true;
}

} // namespace VazeZavOzur::Geometry::Utils
