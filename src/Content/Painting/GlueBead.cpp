#include "Content/Painting/GlueBead.h"

#include "Content/Templates/TemplateKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Primitives.h"

namespace Content
{

void GlueBead::LateUpdate()
{
    if (!holder || drops_ >= MaxDrops)
        return;
    const Engine::Vector3 here = GetTransform().Position();
    if (!last_)
    {
        last_ = here;
        return;
    }
    if (glm::distance(here, *last_) < Spacing)
        return;
    last_ = here;
    if (!mesh_)
    {
        mesh_ = Engine::Primitives::Sphere(0.5f, 12, 6);
        material_ = TemplateKit::Material("Glue", {0.98f, 0.95f, 0.75f, 1.0f});
    }
    auto& drop = TemplateKit::MeshObject("Drop", holder, mesh_, material_);
    drop.GetTransform().SetPosition(here);
    drop.GetTransform().SetLocalScale({0.07f, 0.05f, 0.07f});
    ++drops_;
}

} // namespace Content
