/*
 * Holds one cell's work: the constructor splits each source into sub-meshes and groups them by
 * material, Batch gives every group its own PatchMaterialBatcher, and Dispose undoes the result.
 * The groups survive Dispose, so the cell can be batched again. Filters and renderers must come in
 * matching order, since they are paired by index.
 */
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/PatchBatcher.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
{

PatchBatcher::PatchBatcher(const std::vector<Engine::MeshFilter*>& newFilters,
                           const std::vector<Engine::MeshRenderer*>& newRenderers,
                           Engine::Transform* transform, const Engine::Bounds& bounds, std::string name)
    : name_(std::move(name)), transform_(transform), bounds_(bounds)
{
    for (std::size_t i = 0; i < newRenderers.size(); ++i)
    {
        renderers_.emplace_back(newRenderers[i]);
        // Material slot j goes with sub-mesh j, so a source with three materials lands in up to
        // three groups.
        const auto& materials = newRenderers[i]->SharedMaterials();
        for (std::size_t j = 0; j < materials.size(); ++j)
            AddFilterData(materials[j], newFilters[i], static_cast<int>(j));
    }
}

void PatchBatcher::AddFilterData(const std::shared_ptr<Engine::Material>& material,
                                 Engine::MeshFilter* filter, int submeshIndex)
{
    if (!material)
    {
        Engine::Log::Error(filter->GetSceneObject().Name() + " has no material!");
        return;
    }
    // Compares pointers, so two materials with equal contents stay apart. The linear search keeps
    // groups in the order first met, and Batch pairs them by index with materialPatches_.
    for (auto& [key, list] : materialMapping_)
    {
        if (key == material)
        {
            list.push_back({filter, submeshIndex});
            return;
        }
    }
    materialMapping_.push_back({material, {{filter, submeshIndex}}});
}

void PatchBatcher::Batch(const BatchSettings& settings)
{
    if (materialMapping_.empty())
        return;
    materialPatches_.assign(materialMapping_.size(), {});
    for (std::size_t i = 0; i < materialMapping_.size(); ++i)
    {
        materialPatches_[i].Init(transform_.Get(), materialMapping_[i].first);
        materialPatches_[i].Batch(settings, materialMapping_[i].second, bounds_.center, name_);
    }
}

void PatchBatcher::Dispose()
{
    for (auto& patch : materialPatches_)
        patch.Dispose();
    materialPatches_.clear();
    // Covers all renderers of the cell, even those without a usable material; one that no longer
    // exists is skipped.
    for (const auto& renderer : renderers_)
        if (Engine::MeshRenderer* alive = renderer.Get())
            alive->GetSceneObject().SetActive(true);
}

} // namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
