#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Material.h"

#include <memory>
#include <vector>

namespace Engine
{

// Draws the object's MeshFilter mesh, one material per sub-mesh. Shared materials may be
// used by many renderers; GetMaterial gives this renderer its own copy on first use. Final: the
// frame's collection keeps its list of live renderers by these OnEnable/OnDisable.
class MeshRenderer final : public Component
{
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material) { materials_.push_back(std::move(material)); }

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> SharedMaterial() const
    {
        return materials_.empty() ? nullptr : materials_.front();
    }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // Shadows from the scene's key light (when the scene's lighting has them; opaque only).
    bool castShadows = true;
    bool receiveShadows = true;

    // This renderer's own copy of material `index` (made once, then reused).
    Material& GetMaterial(int index = 0);

    void OnEnable() override { SceneObject::NoteHierarchyChange(); }
    void OnDisable() override { SceneObject::NoteHierarchyChange(); }

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
};

} // namespace Engine
