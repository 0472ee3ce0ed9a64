/*
 * Offers two independent queries, each returning nothing when its inputs are incomplete, so
 * callers can tell that apart from a negative answer. The depth query takes its mesh from
 * `filter`, whereas the bounds query looks for a mesh filter on the renderer's own object.
 */
#include "VazeZavOzur/Geometry/Utils/DepthIntersectionTest.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "VazeZavOzur/Geometry/Utils/DepthIntersection.h"

namespace VazeZavOzur::Geometry::Utils
{

std::optional<bool> DepthIntersectionTest::IsIntersecting() const
{
    if (!knife || !model || !renderer || !filter || !filter->GetMesh())
        return std::nullopt;
    return DepthIntersection::Intersect(*knife, *model, *filter->GetMesh(), depth, maxDepth);
}

std::optional<Engine::Bounds> DepthIntersectionTest::RendererBounds() const
{
    if (!renderer)
        return std::nullopt;
    const auto* meshFilter = renderer->GetSceneObject().GetComponent<Engine::MeshFilter>();
    if (!meshFilter || !meshFilter->GetMesh())
        return std::nullopt;
    const Engine::Transform& transform = renderer->GetTransform();
    const Engine::Bounds local = meshFilter->GetMesh()->GetBounds();
    // Starts at a corner of the box rather than at the world origin, which would otherwise be
    // included in the result.
    Engine::Bounds world{transform.TransformPoint(local.Min()), Engine::Vector3(0.0f)};
    for (int corner = 0; corner < 8; ++corner)
    {
        // The three bits of `corner` choose the axes to offset: 5 is binary 101 and adds x and z.
        // After a rotation any corner can be the extreme one, so all eight are transformed.
        const Engine::Vector3 offset((corner & 1) ? local.size.x : 0.0f, (corner & 2) ? local.size.y : 0.0f,
                                     (corner & 4) ? local.size.z : 0.0f);
        world.Encapsulate(transform.TransformPoint(local.Min() + offset));
    }
    return world;
}

} // namespace VazeZavOzur::Geometry::Utils
