/*
 * Switches material slots from shared materials to private clones on demand. owned_ runs parallel
 * to materials_ and marks the slots already cloned; setting shared materials clears the marks, so
 * the next GetMaterial clones again.
 */
#include "Engine/Render/MeshRenderer.h"

#include <stdexcept>

namespace Engine
{

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
    SceneObject::NoteHierarchyChange();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    SetSharedMaterials({std::move(material)});
}

Material& MeshRenderer::GetMaterial(int index)
{
    if (index < 0 || index >= static_cast<int>(materials_.size()) ||
        !materials_[static_cast<std::size_t>(index)])
        throw std::out_of_range("MeshRenderer on '" + Name() + "' has no material " + std::to_string(index));
    // The constructor fills materials_ but not owned_, so the lengths are matched here before
    // indexing.
    owned_.resize(materials_.size(), false);
    const auto i = static_cast<std::size_t>(index);
    if (!owned_[i])
    {
        materials_[i] = materials_[i]->Clone();
        owned_[i] = true;
        SceneObject::NoteHierarchyChange();
    }
    return *materials_[i];
}

} // namespace Engine
