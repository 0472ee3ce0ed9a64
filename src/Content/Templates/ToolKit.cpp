/*
 * Turns a recipe into two sibling objects under one parent: a tool that carries the model and its
 * particle cloud, and a nozzle that carries the brush. The tool's controller and the nozzle's
 * component are given the same brush and cloud, which ties the two halves together. Both objects
 * come back inactive, so the caller has to show them. The recipes differ in model, colours, blend
 * mode, brush size and target layer, while the rest of the setup is common.
 */
#include "Content/Templates/ToolKit.h"

#include "Cobbler/Game/Painting/SprayPaintController.h"
#include "Content/Models/ShoeLooks.h"
#include "Content/Models/ToolModels.h"
#include "Content/Painting/GameLayers.h"
#include "Content/Painting/SprayNozzle.h"
#include "Content/Painting/ToolPlacement.h"
#include "Content/Templates/ShoePalette.h"
#include "Content/Templates/TemplateKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Paint/SphereBrush.h"
#include "Engine/Particles/ParticleSystem.h"

namespace Content
{
namespace
{
constexpr Engine::Vector3 Rest{0.9f, -0.3f, -1.6f};
} // namespace

ToolKit::Tool ToolKit::Build(Engine::Transform& parent, const Recipe& recipe)
{
    Tool tool;
    // Until the first touch moves it the tool rests on the turntable in front of the shoe, not
    // inside it.
    tool.tool = &TemplateKit::Point(recipe.name, &parent, Rest);
    auto& controller = tool.tool->AddComponent<Game::Painting::SprayPaintController>();
    // The model's own aim direction is turned onto +z, so models built facing any way end up
    // pointing the same way.
    const Engine::Quaternion turn = TemplateKit::Turn(recipe.model.aim, {0.0f, 0.0f, 1.0f});
    // The grip carries the model and its cloud, raised on tall screens.
    auto& grip = TemplateKit::Point("Grip", &tool.tool->GetTransform(), Engine::Vector3(0.0f));
    grip.AddComponent<ToolPlacement>();
    auto& model =
        TemplateKit::ModelObject("Model", &grip.GetTransform(), recipe.model.mesh, recipe.model.materials);
    model.GetTransform().SetLocalRotation(turn);
    model.GetTransform().SetLocalScale(Engine::Vector3(recipe.scale));

    auto* cloudObject = Engine::SceneObject::Create("Cloud", &grip.GetTransform());
    // The cloud is a sibling of the model, so the model's rotation and scale are applied to the
    // tip by hand. At scale 0.85, a tip one unit along the aim lands at (0, 0, 0.85). Change this
    // together with the two model lines above.
    cloudObject->GetTransform().SetLocalPosition(turn * recipe.model.tip * recipe.scale);
    auto& cloud = cloudObject->AddComponent<Engine::ParticleSystem>();
    cloud.main.playOnAwake = false;
    cloud.main.startLifetime = {0.25f, 0.35f};
    cloud.main.startSpeed = {6.5f, 8.0f};
    cloud.main.startSize = {0.08f, 0.2f};
    cloud.main.startColor = Engine::MinMaxColor(recipe.cloudColor);
    cloud.main.simulationSpace = Engine::ParticleSimulationSpace::World;
    cloud.main.maxParticles = 300;
    // At 160 particles a second living at most 0.35 seconds, about 56 are alive at once, well
    // under the cap of 300.
    cloud.emission.rateOverTime = 160.0f;
    cloud.shape.angle = 9.0f;
    cloud.shape.radius = 0.03f;
    cloud.colorOverLifetime.enabled = true;
    cloud.sizeOverLifetime.enabled = true;
    controller.particleSystem = &cloud;

    // Parented beside the tool and not under it, so moving the tool does not drag the brush along.
    tool.nozzle = &TemplateKit::Point(std::string(recipe.name) + "Nozzle", &parent, Engine::Vector3(0.0f));
    auto* brushObject = Engine::SceneObject::Create("Brush", &tool.nozzle->GetTransform());
    auto& brush =
        brushObject->AddComponent<Engine::Paint::SphereBrush>(recipe.radius, recipe.brushColor, recipe.mode);
    brush.strength = recipe.strength;
    brush.hardness = 0.45f;
    brush.sweep = true;
    brush.layerMask = Engine::LayerMask::Of(GameLayers::Of(recipe.layer));
    // The brush has its own active flag, so showing the nozzle does not by itself switch the brush
    // on.
    brushObject->SetActive(false);
    controller.paintSphere = &brush;

    auto& nozzle = tool.nozzle->AddComponent<SprayNozzle>();
    nozzle.brush = &brush;
    nozzle.cloud = &cloud;
    // Copied from the brush, so the mask must be set on the brush first; aiming and painting then
    // use the same layer.
    nozzle.bodyMask = brush.layerMask;

    tool.tool->SetActive(false);
    tool.nozzle->SetActive(false);
    return tool;
}

ToolKit::Recipe ToolKit::Sponge()
{
    // The values fill Recipe in declaration order. Radius and strength are neighbouring floats, so
    // swapping them would still compile.
    return {"Sponge",
            Models::ToolModels::FoamTool(),
            {1.0f, 1.0f, 1.0f, 0.85f},
            Models::ShoeLooks::FoamColor,
            Engine::Paint::BlendMode::PaintColor,
            0.3f,
            0.3f,
            GameLayers::FoamBody,
            0.85f};
}

ToolKit::Recipe ToolKit::Hose()
{
    return {"Hose",
            Models::ToolModels::WaterNozzle(),
            {0.6f, 0.85f, 1.0f, 0.8f},
            {0.6f, 0.85f, 1.0f, 1.0f},
            Engine::Paint::BlendMode::EraseAlpha,
            0.36f,
            0.4f,
            GameLayers::WaterBody,
            1.0f};
}

ToolKit::Recipe ToolKit::SprayCan()
{
    Models::ToolModel can = Models::ToolModels::SprayCan();
    auto& band = can.materials[static_cast<std::size_t>(can.colourMaterial)];
    // The slot gets a clone before it is tinted, so the colour does not spread to other holders of
    // the original material.
    band = band->Clone();
    band->color = ShoePalette::SprayColor;
    // The move comes last because `band` refers into the can's material list.
    return {"SprayCan",
            std::move(can),
            ShoePalette::SprayColor,
            ShoePalette::SprayColor,
            Engine::Paint::BlendMode::PaintColor,
            0.3f,
            0.55f,
            GameLayers::PaintBody,
            1.0f};
}

} // namespace Content
