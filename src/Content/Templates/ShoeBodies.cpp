#include "Content/Templates/ShoeBodies.h"

#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Content/Models/ShoeBody.h"
#include "Content/Models/ShoeLooks.h"
#include "Content/Painting/GameLayers.h"
#include "Content/Templates/ShoePalette.h"
#include "Content/Templates/TemplateKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/MeshRenderer.h"

#include <algorithm>

namespace Content
{
namespace
{
using Game::Painting::PaintingTargetType;
using Models::ShoeBody;
using Models::ShoeLook;
using State = Game::Units::ShoeController::ShoeState;

// Goals: the share of the upper's texels that must be coloured (or that may stay dirty) for a
// stage to end; with the tools' brush sizes a stage takes a player 5 to 15 seconds. Foam and
// water see the shoe from one side; painting turns it on the podium.
constexpr float FoamGoal = 0.48f;
constexpr float WaterGoal = 0.40f;
constexpr float PaintGoal = 0.74f;
// The width across the seam of the area a swipe over the tear must stay on.
constexpr float TouchWidth = 1.0f;

ShoeBody Build(Engine::Transform& parent, const Models::ShoeModel& model, const char* name, ShoeLook look,
               bool torn, bool washLayer, bool active,
               std::shared_ptr<Engine::Texture2D> upperTexture = nullptr)
{
    ShoeBody::Options options;
    options.look = look;
    options.torn = torn;
    options.washLayer = washLayer;
    options.textureSize = ShoePalette::TextureSize;
    options.paint = ShoePalette::SprayColor;
    ShoeBody body = ShoeBody::Build(model, name, &parent, options, std::move(upperTexture));
    body.root->SetActive(active);
    return body;
}

ShoeBodies::Body Paintable(const ShoeBody& built, Engine::SceneObject& surface, const char* layer,
                           State state, PaintingTargetType type, float goal)
{
    ShoeBodies::Body body;
    body.object = built.root;
    auto painted = TemplateKit::MakePaintable(surface, GameLayers::Of(layer));
    body.meter = &TemplateKit::Meter(*built.root, state, type, goal, *painted.counter);
    body.texture = painted.texture;
    return body;
}
} // namespace

std::vector<std::function<void()>> ShoeBodies::PreparingJobs(const Models::ShoeModel& model, bool washed)
{
    std::vector<std::function<void()>> jobs;
    // Foam and paint are painted on the upper, the water body on the wash layer over it.
    for (const auto& mesh : {model.upper, washed ? model.upperShell : nullptr})
        if (mesh)
            for (auto& job : TemplateKit::PaintableJobs(*mesh, ShoePalette::TextureSize))
                jobs.push_back(std::move(job));
    return jobs;
}

ShoeBodies::Body ShoeBodies::Broken(Engine::Transform& parent, const Models::ShoeModel& model)
{
    const ShoeBody built =
        Build(parent, model, "BrokenBody", ShoeLook::Worn, true, false, true,
              Models::ShoeLooks::SharedUpperTexture(ShoePalette::TextureSize, ShoeLook::Worn));
    Body body;
    body.object = built.root;
    body.texture = built.upper->GetComponent<Engine::MeshRenderer>()->SharedMaterial()->mainTexture;
    if (!model.seam.empty())
    {
        auto& touchable = TemplateKit::Point("TearCollider", &built.root->GetTransform(), model.tear.center);
        touchable.GetTransform().SetLocalEulerAngles(model.tear.eulerAngles);
        touchable.SetLayer(GameLayers::Of(GameLayers::Touchable));
        // Wider across the seam than the tear: a swipe across it needs room for a finger.
        Engine::Vector3 size = model.tear.size;
        size.x = std::max(size.x, TouchWidth);
        touchable.AddComponent<Engine::BoxCollider>(Engine::Vector3(0.0f), size);
    }
    return body;
}

ShoeBodies::Body ShoeBodies::Foam(Engine::Transform& parent, const Models::ShoeModel& model)
{
    const ShoeBody built = Build(parent, model, "FoamBody", ShoeLook::Worn, false, false, false);
    return Paintable(built, *built.upper, GameLayers::FoamBody, State::Foam, PaintingTargetType::Increase,
                     FoamGoal);
}

ShoeBodies::Body ShoeBodies::Water(Engine::Transform& parent, const Models::ShoeModel& model)
{
    // Washing paints the wash layer; the upper under it only shows the clean look.
    const ShoeBody built =
        Build(parent, model, "WaterBody", ShoeLook::Clean, false, true, false,
              Models::ShoeLooks::SharedUpperTexture(ShoePalette::TextureSize, ShoeLook::Clean));
    return Paintable(built, *built.washLayer, GameLayers::WaterBody, State::Water,
                     PaintingTargetType::Decrease, WaterGoal);
}

ShoeBodies::Body ShoeBodies::Paint(Engine::Transform& parent, const Models::ShoeModel& model)
{
    const ShoeBody built = Build(parent, model, "PaintBody", ShoeLook::Clean, false, false, false);
    return Paintable(built, *built.upper, GameLayers::PaintBody, State::Paint, PaintingTargetType::Increase,
                     PaintGoal);
}

ShoeBodies::Body ShoeBodies::Clear(Engine::Transform& parent, const Models::ShoeModel& model, ShoeLook look,
                                   std::shared_ptr<Engine::Texture2D> paint)
{
    const ShoeBody built = Build(parent, model, "ClearBody", look, false, false, false, std::move(paint));
    auto& material = built.upper->GetComponent<Engine::MeshRenderer>()->GetMaterial();
    material.floats["specular"] = 0.4f;
    Body body;
    body.object = built.root;
    body.texture = material.mainTexture;
    return body;
}

} // namespace Content
