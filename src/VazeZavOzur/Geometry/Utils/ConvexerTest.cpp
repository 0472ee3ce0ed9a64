/*
 * Creates temporary copies, passes their mesh filters to Convexer and keeps only the resulting
 * mesh. The container, target filter and template are checked before anything is instantiated, so
 * a failed check leaves the scene and the shown mesh as they were.
 */
#include "VazeZavOzur/Geometry/Utils/ConvexerTest.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshFilter.h"
#include "VazeZavOzur/Extensions/Math/Random.h"
#include "VazeZavOzur/Geometry/Utils/Convexer.h"

#include <vector>

namespace VazeZavOzur::Geometry::Utils
{

using Extensions::Math::Random;

void ConvexerTest::Generate()
{
    if (!container_)
    {
        Engine::Log::Error("ConvexerTest: not injected, so it cannot instantiate templates");
        return;
    }
    if (!filter)
    {
        Engine::Log::Error("ConvexerTest: no mesh filter to show the hull in");
        return;
    }
    if (!Engine::Resources::HasTemplate(cube))
    {
        Engine::Log::Error("ConvexerTest: no template named '" + cube + "'");
        return;
    }
    std::vector<Engine::SceneObject*> copies;
    std::vector<Engine::MeshFilter*> filters;
    // With a count of zero or less no copies are made, yet the filter's mesh is still replaced by
    // the result for an empty list.
    for (int i = 0; i < count; ++i)
    {
        Engine::SceneObject* copy = container_->InstantiatePrefabResource(cube);
        Engine::Transform& transform = copy->GetTransform();
        transform.SetPosition({Random::Range(-1, 1), Random::Range(-1, 1), Random::Range(-1, 1)});
        transform.SetEulerAngles({Random::Range(0, 360), Random::Range(0, 360), Random::Range(0, 360)});
        transform.SetLocalScale(Engine::Vector3(1.0f + Random::Value()));
        copies.push_back(copy);
        // A copy without a mesh filter adds nothing to the hull but is already in `copies`, so it
        // is destroyed with the others.
        if (auto* meshFilter = copy->GetComponentInChildren<Engine::MeshFilter>(true))
            filters.push_back(meshFilter);
    }
    filter->SetMesh(Convexer::Execute(filters));
    // The filters are raw pointers into the copies, so the copies must outlive the hull
    // computation.
    for (Engine::SceneObject* copy : copies)
        Engine::Object::DestroyImmediate(copy);
}

} // namespace VazeZavOzur::Geometry::Utils
