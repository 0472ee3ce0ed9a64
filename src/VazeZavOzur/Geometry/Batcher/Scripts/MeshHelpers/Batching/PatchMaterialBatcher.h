#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/BatchSettings.h"
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/MeshFilterData.h"
#include "VazeZavOzur/Geometry/Data/SimpleMesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Transform;
}

namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
{

// The combined meshes of one material within one cell: parts "patch-{cell}-{material}-{part}" under the
// patches root, each below MeshBatcher::MaxVertices.
class PatchMaterialBatcher
{
public:
    void Init(Engine::Transform* parent, std::shared_ptr<Engine::Material> material);
    // Merges the entries in order, starting a new part whenever the current one is full, and switches each
    // merged source off. A source that alone passes the vertex cap, has no mesh or lacks the sub-mesh is
    // skipped with an error.
    void Batch(const BatchSettings& settings, const std::vector<MeshFilterData>& meshFilterDatas,
               const Engine::Vector3& pivot, const std::string& postfix);
    void AddObject(int index, const Engine::Vector3& pivot, const std::string& postfix);
    void AddCustomMesh(int index, const std::string& postfix);
    // Destroys the created objects at once and drops both lists.
    void Dispose();

    const std::vector<Engine::Ref<Engine::MeshFilter>>& Filters() const { return filters_; }

private:
    std::string PartName(int index, const std::string& postfix) const;

    std::vector<Engine::Ref<Engine::MeshFilter>> filters_;
    std::vector<Data::SimpleMesh> simpleMeshes_;
    Engine::Ref<Engine::Transform> parent_;
    std::shared_ptr<Engine::Material> material_;
};

} // namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
