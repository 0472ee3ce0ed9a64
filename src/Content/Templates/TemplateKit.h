#pragma once

#include "Cobbler/Game/Painting/PaintingTargetType.h"
#include "Cobbler/Game/Units/ShoeController.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine
{
class SceneObject;
class Transform;
} // namespace Engine
namespace Engine::Paint
{
class ChannelCounter;
class PaintableTexture;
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
    // An empty object at a local position.
    static Engine::SceneObject& Point(const std::string& name, Engine::Transform* parent,
                                      Engine::Vector3 position);

    // A paintable surface on its layer: texture filled by `fill(u, v)`, a channel counter and a
    // mesh collider the tools aim at.
    struct Paintable
    {
        Engine::SceneObject* object = nullptr;
        Engine::Paint::PaintableTexture* texture = nullptr;
        Engine::Paint::ChannelCounter* counter = nullptr;
    };
    static Paintable PaintableSurface(const std::string& name, Engine::Transform* parent,
                                      std::shared_ptr<Engine::Mesh> mesh, int layer, int textureSize,
                                      const std::function<Engine::Color(float u, float v)>& fill,
                                      bool transparent = false);

    // A coverage meter on `body` watching one counter.
    static Game::Painting::SprayingProgressProvider&
    Meter(Engine::SceneObject& body, Game::Units::ShoeController::ShoeState state,
          Game::Painting::PaintingTargetType type, float goal, Engine::Paint::ChannelCounter& counter);

    // Smooth value noise in [0, 1] over unit cells.
    static float Noise(float x, float y);
};

} // namespace Content
