#pragma once

#include "Content/Models/ShoeLook.h"
#include "Content/Models/ShoeModel.h"

#include <functional>
#include <memory>
#include <vector>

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

namespace Content
{

// The bodies a shoe view switches between, all over the one geometry of its model (built by
// Models::ShoeBody): each paintable body on its tool's layer with its counter and meter.
struct ShoeBodies
{
    struct Body
    {
        Engine::SceneObject* object = nullptr;
        Game::Painting::SprayingProgressProvider* meter = nullptr;
        std::shared_ptr<Engine::Texture2D> texture;
    };

    // The bakes and ray trees the paintable bodies of the model first use, marked as being made
    // and kept with its meshes (so every spawn shares them): the jobs that make them, for worker
    // threads (the catalog's meshes are never changed). The wash layer is left out unless the
    // model's shoe is `washed` (has a Water body).
    static std::vector<std::function<void()>> PreparingJobs(const Models::ShoeModel& model, bool washed);

    // Worn and, where the model has a seam, torn open with its "Touchable" collider over the
    // tear. No tool paints it.
    static Body Broken(Engine::Transform& parent, const Models::ShoeModel& model);
    static Body Foam(Engine::Transform& parent, const Models::ShoeModel& model);
    static Body Water(Engine::Transform& parent, const Models::ShoeModel& model);
    static Body Paint(Engine::Transform& parent, const Models::ShoeModel& model);
    // The finished shoe. Given the paint body's texture it shows that, so the player's own
    // spraying stays; otherwise it shows the look.
    static Body Clear(Engine::Transform& parent, const Models::ShoeModel& model, Models::ShoeLook look,
                      std::shared_ptr<Engine::Texture2D> paint);
};

} // namespace Content
