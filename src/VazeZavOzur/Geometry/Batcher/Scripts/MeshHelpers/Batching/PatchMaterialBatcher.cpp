/*
 * Merges the sub-meshes of one cell that share a material, opening a new part whenever the current
 * one is full. filters_ and simpleMeshes_ run in parallel: entry n of each is the scene object's
 * filter and the builder of part n. Init empties both and must run before Batch, which starts
 * counting at part 0. Meshes reach the objects only after the last source is merged. Dispose
 * destroys those objects but leaves switching the sources back on to PatchBatcher.
 */
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/PatchMaterialBatcher.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshRenderer.h"
#include "VazeZavOzur/Geometry/Batcher/Scripts/MeshHelpers/Batching/MeshBatcher.h"

namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
{

void PatchMaterialBatcher::Init(Engine::Transform* parent, std::shared_ptr<Engine::Material> material)
{
    filters_.clear();
    simpleMeshes_.clear();
    parent_ = parent;
    material_ = std::move(material);
}

std::string PatchMaterialBatcher::PartName(int index, const std::string& postfix) const
{
    // Cell 3, material Rock, part 0 gives "patch-3-Rock-0".
    return "patch-" + postfix + "-" + (material_ ? material_->name : std::string()) + "-" +
           std::to_string(index);
}

void PatchMaterialBatcher::Batch(const BatchSettings& settings,
                                 const std::vector<MeshFilterData>& meshFilterDatas,
                                 const Engine::Vector3& pivot, const std::string& postfix)
{
    AddObject(0, pivot, postfix);
    AddCustomMesh(0, postfix);
    int part = 0;
    for (const MeshFilterData& data : meshFilterDatas)
    {
        Engine::MeshFilter* source = data.Filter.Get();
        if (!source || !source->GetMesh())
        {
            Engine::Log::Error("PatchMaterialBatcher: a source of " + PartName(part, postfix) +
                               " has no mesh and is left out");
            continue;
        }
        const Engine::Mesh& mesh = *source->GetMesh();
        const std::string& name = source->GetSceneObject().Name();
        // Without this test the loop below would never end, since a source this large does not fit
        // even an empty part.
        if (static_cast<int>(mesh.vertices.size()) > MeshBatcher::MaxVertices)
        {
            Engine::Log::Error("PatchMaterialBatcher: '" + name + "' has " +
                               std::to_string(mesh.vertices.size()) +
                               " vertices, more than a combined mesh may hold (" +
                               std::to_string(MeshBatcher::MaxVertices) + "), and is left out");
            continue;
        }
        if (data.SubmeshIndex < 0 || data.SubmeshIndex >= mesh.SubMeshCount())
        {
            Engine::Log::Error("PatchMaterialBatcher: '" + name + "' has no sub-mesh " +
                               std::to_string(data.SubmeshIndex) + " and it is left out");
            continue;
        }
        // Full parts are not revisited. With three sources of 30000 vertices, two bring part 0 to
        // 60000; the third would make 90000 and opens part 1.
        while (!MeshBatcher::Batch(settings, simpleMeshes_[part], *source, data.SubmeshIndex,
                                   filters_[part]->GetTransform()))
        {
            ++part;
            AddObject(part, pivot, postfix);
            AddCustomMesh(part, postfix);
        }
        // Reached only after a merge; the rejected entries above do not switch their object off.
        source->GetSceneObject().SetActive(false);
    }
    for (std::size_t i = 0; i < filters_.size(); ++i)
        if (Engine::MeshFilter* filter = filters_[i].Get())
            filter->SetMesh(simpleMeshes_[i].ToMesh());
}

void PatchMaterialBatcher::AddObject(int index, const Engine::Vector3& pivot, const std::string& postfix)
{
    Engine::SceneObject* object = Engine::SceneObject::Create(PartName(index, postfix), parent_.Get());
    // Must be set before the merge, which converts vertices through this object's transform; that
    // keeps the scenery in place wherever the part sits.
    object->GetTransform().SetLocalPosition(pivot);
    filters_.emplace_back(&object->AddComponent<Engine::MeshFilter>());
    object->AddComponent<Engine::MeshRenderer>(material_);
}

void PatchMaterialBatcher::AddCustomMesh(int index, const std::string& postfix)
{
    simpleMeshes_.emplace_back(PartName(index, postfix));
}

void PatchMaterialBatcher::Dispose()
{
    // Parts already destroyed elsewhere give null here and are skipped.
    for (const auto& filter : filters_)
        if (Engine::MeshFilter* alive = filter.Get())
            Engine::Object::DestroyImmediate(&alive->GetSceneObject());
    filters_.clear();
    simpleMeshes_.clear();
}

} // namespace VazeZavOzur::Geometry::Batcher::Scripts::MeshHelpers::Batching
