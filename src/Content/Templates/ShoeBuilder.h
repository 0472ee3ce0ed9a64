#pragma once

#include "Content/Models/StandInModels.h"

#include <memory>

namespace Engine
{
class SceneObject;
class Texture2D;
class Transform;
} // namespace Engine
namespace Game::Painting
{
class SprayingProgressProvider;
}
namespace Game::Units
{
class ShoeView;
}

namespace Content
{

// The parts every shoe model is made of: the sole, the trim and the alternative bodies, each
// paintable body on its tool's layer with its counter and meter.
struct ShoeBuilder
{
    struct Body
    {
        Engine::SceneObject* object = nullptr;
        Game::Painting::SprayingProgressProvider* meter = nullptr;
        std::shared_ptr<Engine::Texture2D> texture;
    };

    // Height at which shoes stand: the podium's top.
    static constexpr float FloorY = -0.6f;

    static Engine::SceneObject& Sole(Engine::Transform& parent, const Models::ShoeMeshes& meshes);
    // Laces along the top between the two points of the length, and the heel collar.
    static void Trim(Engine::Transform& parent, const Models::ShoeMeshes& meshes, float toeX, float heelX);
    // A dirty upper that no tool paints.
    static Body Broken(Engine::Transform& parent, const Models::ShoeMeshes& meshes);
    static Body Foam(Engine::Transform& parent, const Models::ShoeMeshes& meshes);
    static Body Water(Engine::Transform& parent, const Models::ShoeMeshes& meshes);
    static Body Paint(Engine::Transform& parent, const Models::ShoeMeshes& meshes);
    // The finished upper: it shows the paint body's texture, so the player's own spraying stays.
    static Body Clear(Engine::Transform& parent, const Models::ShoeMeshes& meshes,
                      std::shared_ptr<Engine::Texture2D> paint);
};

} // namespace Content
