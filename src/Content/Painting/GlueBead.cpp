#include "Content/Painting/GlueBead.h"

#include "Content/Templates/TemplateKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

#include <algorithm>

namespace Content
{

void GlueBead::LateUpdate()
{
    if (!holder || path.size() < 2)
        return;
    if (!bead_)
    {
        bead_ = Models::PathMesh::GlueBead(path, normals);
        bead_->SetProgress(0.0f);
        TemplateKit::ModelObject("Bead", holder, bead_->SharedMesh(), {bead_->SharedMaterial()});
    }
    const Engine::Vector3 here = holder->InverseTransformPoint(GetTransform().Position());
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        if (glm::distance(path[i], here) < glm::distance(path[nearest], here))
            nearest = i;
    const float reached = static_cast<float>(nearest) / static_cast<float>(path.size() - 1);
    if (reached > bead_->Progress())
        bead_->SetProgress(reached);
}

} // namespace Content
