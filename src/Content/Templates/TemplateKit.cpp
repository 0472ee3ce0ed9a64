/*
 * Creates the scene objects the templates are made of and equips them for painting. MeshObject,
 * ModelObject and Point create objects; MakePaintable then adds a paintable texture, a counter and
 * a collider to one that already has a mesh and a textured material. The counter it returns goes
 * to Meter, which sets a stage's goal on the body. PaintableJobs returns the work such a surface
 * needs at first use, so that it can be done ahead on other threads.
 */
#include "Content/Templates/TemplateKit.h"

#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Paint/ChannelCounter.h"
#include "Engine/Paint/PaintableTexture.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"

#include <cmath>

namespace Content
{

std::shared_ptr<Engine::Material> TemplateKit::Material(const std::string& name, Engine::Color color,
                                                        bool unlit, bool transparent)
{
    // A new material on every call, so changing one leaves the others alone; objects share a
    // material only when given the same pointer.
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    material->color = color;
    material->shading = unlit ? Engine::ShadingModel::Unlit : Engine::ShadingModel::Lit;
    material->transparent = transparent;
    return material;
}

Engine::SceneObject& TemplateKit::MeshObject(const std::string& name, Engine::Transform* parent,
                                             std::shared_ptr<Engine::Mesh> mesh,
                                             std::shared_ptr<Engine::Material> material)
{
    auto* object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::MeshFilter>(std::move(mesh));
    object->AddComponent<Engine::MeshRenderer>(std::move(material));
    return *object;
}

Engine::SceneObject& TemplateKit::ModelObject(const std::string& name, Engine::Transform* parent,
                                              std::shared_ptr<Engine::Mesh> mesh,
                                              std::vector<std::shared_ptr<Engine::Material>> materials)
{
    auto* object = Engine::SceneObject::Create(name, parent);
    object->AddComponent<Engine::MeshFilter>(std::move(mesh));
    object->AddComponent<Engine::MeshRenderer>().SetSharedMaterials(std::move(materials));
    return *object;
}

Engine::Quaternion TemplateKit::Turn(Engine::Vector3 from, Engine::Vector3 to)
{
    const Engine::Vector3 axis = glm::cross(from, to);
    const float length = glm::length(axis);
    // atan2 of the cross and dot products gives an angle from 0 to 180 degrees, and the vectors'
    // lengths cancel out. From x to y the cross product is (0, 0, 1) and the dot product 0: 90
    // degrees about z.
    const float angle = std::atan2(length, glm::dot(from, to));
    if (length > 1e-5f)
        return glm::angleAxis(angle, axis / length);
    // Parallel: no turn, or half a turn about any axis across them.
    if (angle < 1.0f)
        return Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    // Takes the y axis when from lies nearly along x, because the cross product would otherwise
    // come close to zero. Turning x to -x gives a half turn about z. The 0.9 limit assumes a unit
    // vector.
    const Engine::Vector3 side =
        std::abs(from.x) < 0.9f ? Engine::Vector3(1.0f, 0.0f, 0.0f) : Engine::Vector3(0.0f, 1.0f, 0.0f);
    return glm::angleAxis(angle, glm::normalize(glm::cross(from, side)));
}

Engine::SceneObject& TemplateKit::Point(const std::string& name, Engine::Transform* parent,
                                        Engine::Vector3 position)
{
    auto* object = Engine::SceneObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    return *object;
}

// The object must already have a mesh filter and a renderer whose shared material has its main
// texture. That same texture is painted, drawn and returned, so a body's caller can show it
// elsewhere.
TemplateKit::Paintable TemplateKit::MakePaintable(Engine::SceneObject& object, int layer)
{
    object.SetLayer(layer);
    Paintable surface;
    surface.texture = object.GetComponent<Engine::MeshRenderer>()->SharedMaterial()->mainTexture;
    // Added before the counter, which takes its address.
    auto& paintable = object.AddComponent<Engine::Paint::PaintableTexture>(surface.texture);
    // Given its target now, so that the shoe's PaintablePreparer can count before the body wakes.
    surface.counter = &object.AddComponent<Engine::Paint::ChannelCounter>(&paintable);
    // Uses the mesh that is drawn, so hits match the visible surface, and the ray tree
    // PaintableJobs prepares for that mesh serves here too.
    object.AddComponent<Engine::MeshCollider>(object.GetComponent<Engine::MeshFilter>()->GetMesh());
    return surface;
}

std::vector<std::function<void()>> TemplateKit::PaintableJobs(const Engine::Mesh& mesh, int textureSize)
{
    // Ends up with none, one or two jobs. The caller has to run them all: their results are marked
    // as being made, and a first use waits for them. The size should be that of the texture to be
    // painted.
    std::vector<std::function<void()>> jobs;
    // Empty where the result is kept or being made already.
    for (auto job : {Engine::Paint::TexelSurface::SharedLater(mesh, textureSize, textureSize),
                     Engine::MeshCollider::SharedTreeLater(mesh)})
        if (job)
            jobs.push_back(std::move(job));
    return jobs;
}

Game::Painting::SprayingProgressProvider& TemplateKit::Meter(Engine::SceneObject& body,
                                                             Game::Units::ShoeController::ShoeState state,
                                                             Game::Painting::PaintingTargetType type,
                                                             float goal,
                                                             Engine::Paint::ChannelCounter& counter)
{
    auto& meter = body.AddComponent<Game::Painting::SprayingProgressProvider>();
    meter.shoeState = state;
    meter.targetType = type;
    // The goal goes to the one field that fits the direction: 0.48 with Increase sets
    // increaseFinalCount and leaves decreaseFinalCount at its default.
    if (type == Game::Painting::PaintingTargetType::Increase)
        meter.increaseFinalCount = goal;
    else
        meter.decreaseFinalCount = goal;
    // Stored as a pointer, so the counter must live as long as the meter; it may sit on a child,
    // as the bodies' surfaces do.
    meter.channelCounter = {&counter};
    return meter;
}

} // namespace Content
