#pragma once

#include "Cobbler/Game/Painting/PaintingTargetType.h"
#include "Cobbler/Game/Units/ShoeController.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class SceneObject;
class Texture2D;
class Transform;
} // namespace Engine
namespace Engine::Paint
{
class ChannelCounter;
} // namespace Engine::Paint
namespace Game::Painting
{
class SprayingProgressProvider;
}

namespace Content
{

// Small builders the templates share.
struct TemplateKit
{
    static std::shared_ptr<Engine::Material> Material(const std::string& name, Engine::Color color,
                                                      bool unlit = false, bool transparent = false);
    static Engine::SceneObject& MeshObject(const std::string& name, Engine::Transform* parent,
                                           std::shared_ptr<Engine::Mesh> mesh,
                                           std::shared_ptr<Engine::Material> material);
    // A mesh object with one material per sub-mesh.
    static Engine::SceneObject& ModelObject(const std::string& name, Engine::Transform* parent,
                                            std::shared_ptr<Engine::Mesh> mesh,
                                            std::vector<std::shared_ptr<Engine::Material>> materials);
    // The shortest turn that takes the unit direction `from` onto `to`.
    static Engine::Quaternion Turn(Engine::Vector3 from, Engine::Vector3 to);
    // An empty object at a local position.
    static Engine::SceneObject& Point(const std::string& name, Engine::Transform* parent,
                                      Engine::Vector3 position);

    // Makes a mesh object paintable on its layer: its material's main texture becomes a paintable
    // texture (its pixels the starting state), with a channel counter and a mesh collider the
    // tools aim at. The bake, the first count and the collider's tree are left to the shoe's
    // PaintablePreparer; PaintableJobs makes the bake and tree ahead.
    struct Paintable
    {
        std::shared_ptr<Engine::Texture2D> texture;
        Engine::Paint::ChannelCounter* counter = nullptr;
    };
    static Paintable MakePaintable(Engine::SceneObject& object, int layer);
    // What MakePaintable's components on this mesh first use with a square texture of
    // `textureSize`, the bake and the collider's tree, marked as being made and kept with the mesh:
    // the jobs that make them, for other threads to run while nobody changes the mesh.
    static std::vector<std::function<void()>> PaintableJobs(const Engine::Mesh& mesh, int textureSize);

    // A coverage meter on `body` watching one counter.
    static Game::Painting::SprayingProgressProvider&
    Meter(Engine::SceneObject& body, Game::Units::ShoeController::ShoeState state,
          Game::Painting::PaintingTargetType type, float goal, Engine::Paint::ChannelCounter& counter);
};

} // namespace Content
