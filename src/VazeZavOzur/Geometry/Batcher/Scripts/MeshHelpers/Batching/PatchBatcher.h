#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/MeshFilterData.h"
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/PatchMaterialBatcher.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
{

// One grid cell: its sources sorted by material (in the order materials are first met), merged into the
// patches of each material.
class PatchBatcher
{
public:
    PatchBatcher(const std::vector<Engine::MeshFilter*>& newFilters,
                 const std::vector<Engine::MeshRenderer*>& newRenderers, Engine::Transform* transform,
                 const Engine::Bounds& bounds, std::string name);

    // A missing material logs "<object> has no material!" and leaves that sub-mesh out.
    void AddFilterData(const std::shared_ptr<Engine::Material>& material, Engine::MeshFilter* filter,
                       int submeshIndex);
    void Batch(const BatchSettings& settings);
    // Destroys the cell's patches and switches its sources back on.
    void Dispose();

    const Engine::Bounds& Bounds() const { return bounds_; }
    const std::string& Name() const { return name_; }
    const std::vector<std::pair<std::shared_ptr<Engine::Material>, std::vector<MeshFilterData>>>&
    MaterialMapping() const
    {
        return materialMapping_;
    }

private:
    std::string name_;
    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers_;
    std::vector<std::pair<std::shared_ptr<Engine::Material>, std::vector<MeshFilterData>>> materialMapping_;
    std::vector<PatchMaterialBatcher> materialPatches_;
    Engine::Ref<Engine::Transform> transform_;
    Engine::Bounds bounds_;
};

} // namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
