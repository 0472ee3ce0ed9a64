/*
 * Turns a finished ShoeModel into scene objects under one root, with materials chosen by look.
 * Part makes each child from a mesh and a material, and hinged pieces are placed at their pivot
 * because their meshes are built relative to it. The returned struct points to the objects that
 * may be moved or changed later; trim, laces and the gap are reachable only through the root.
 */
#include "Content/Models/ShoeBody.h"

#include "Content/Models/ShoeLooks.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"

namespace Content::Models
{
namespace
{
Engine::SceneObject* Part(const char* name, Engine::Transform& parent, std::shared_ptr<Engine::Mesh> mesh,
                          std::shared_ptr<Engine::Material> material,
                          Engine::Vector3 position = Engine::Vector3(0.0f))
{
    // Optional pieces the model lacks give no object, and the matching pointer in the body stays
    // null.
    if (!mesh)
        return nullptr;
    auto* object = Engine::SceneObject::Create(name, &parent);
    object->GetTransform().SetLocalPosition(position);
    object->AddComponent<Engine::MeshFilter>(std::move(mesh));
    object->AddComponent<Engine::MeshRenderer>(std::move(material));
    return object;
}
} // namespace

ShoeBody ShoeBody::Build(const ShoeModel& model, const std::string& name, Engine::Transform* parent,
                         const Options& options, std::shared_ptr<Engine::Texture2D> upperTexture)
{
    ShoeBody body;
    body.root = Engine::SceneObject::Create(name, parent);
    Engine::Transform& root = body.root->GetTransform();
    const ShoeLook look = options.look;
    body.sole = Part("Sole", root, model.sole, ShoeLooks::Sole(look), model.soleHinge.pivot);
    auto upper = upperTexture ? ShoeLooks::Upper(std::move(upperTexture))
                              : ShoeLooks::Upper(look, options.textureSize, options.paint);
    body.upper = Part("Upper", root, model.upper, upper);
    Part("Trim", root, model.trim, ShoeLooks::Trim(look));
    Part("Laces", root, model.laces, ShoeLooks::Laces(look));
    // The builder sets both flaps and the gap together, so testing one mesh covers all three.
    if (options.torn && model.flapFront)
    {
        // The flaps show the upper's texture; their undersides show when they are apart.
        auto flaps = upper->Clone();
        // Set on a clone so that the upper's own material is unaffected; the two flaps share this
        // clone.
        flaps->twoSided = true;
        body.flapFront = Part("FlapFront", root, model.flapFront, flaps, model.flapFrontHinge.pivot);
        body.flapBack = Part("FlapBack", root, model.flapBack, flaps, model.flapBackHinge.pivot);
        Part("TearGap", root, model.tearGap, ShoeLooks::TearGap());
    }
    if (options.washLayer)
        body.washLayer = Part("WashLayer", root, model.upperShell, ShoeLooks::WashLayer(options.textureSize));
    return body;
}

} // namespace Content::Models
