/*
 * Assembles a shoe from a set of shared meshes: the sole, the laces and collar, and five
 * alternative bodies hung under the parent the caller passes. Only the broken body starts active;
 * the other four start switched off. Foam, Water and Paint join a paintable surface to a meter on
 * the body's group, and the meter reads that surface's counter. Paint has to run before Clear,
 * because the texture in its result is the one Clear shows.
 */
#include "Content/Templates/ShoeBuilder.h"

#include "Cobbler/Game/Painting/SprayingProgressProvider.h"
#include "Content/Painting/GameLayers.h"
#include "Content/Templates/ShoePalette.h"
#include "Content/Templates/TemplateKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Paint/PaintableTexture.h"
#include "Engine/Render/MeshRenderer.h"

#include <cmath>

namespace Content
{
namespace
{
using Game::Painting::PaintingTargetType;
using State = Game::Units::ShoeController::ShoeState;

// Goals: the share of the upper that must be coloured (or that may stay dirty) for a stage to
// end; with the tools' brush sizes a stage takes a player 5 to 15 seconds.
// Foam and water see the shoe from one side; painting turns it on the podium.
constexpr float FoamGoal = 0.46f;
// Works downward, unlike the other two: of 256 by 256 texels at most 0.45, about 29,491 of 65,536,
// may still be dirty when the stage ends.
constexpr float WaterGoal = 0.45f;
constexpr float PaintGoal = 0.74f;

Engine::SceneObject& Group(const char* name, Engine::Transform& parent, bool active)
{
    // Placed on the parent's origin, so the meshes under the group keep the coordinates they share
    // with the rest of the shoe.
    auto& group = TemplateKit::Point(name, &parent, Engine::Vector3(0.0f));
    group.SetActive(active);
    return group;
}
} // namespace

Engine::SceneObject& ShoeBuilder::Sole(Engine::Transform& parent, const Models::ShoeMeshes& meshes)
{
    // Outsole and midsole hang under one object, so the caller can move or turn the returned sole
    // as a whole.
    auto& sole = TemplateKit::Point("Sole", &parent, Engine::Vector3(0.0f));
    TemplateKit::MeshObject("Outsole", &sole.GetTransform(), meshes.sole,
                            TemplateKit::Material("Outsole", ShoePalette::SoleColor));
    TemplateKit::MeshObject("Midsole", &sole.GetTransform(), meshes.midsole,
                            TemplateKit::Material("Midsole", ShoePalette::MidsoleColor));
    return sole;
}

void ShoeBuilder::Trim(Engine::Transform& parent, const Models::ShoeMeshes& meshes, float toeX, float heelX)
{
    const Models::UpperShape& shape = meshes.shape;
    auto lace = TemplateKit::Material("Lace", ShoePalette::LaceColor);
    for (int i = 0; i < 5; ++i)
    {
        // Centres of five equal parts of the span, so no bar sits on either end: from toeX 1 to
        // heelX 0 they stand at 0.9, 0.7, 0.5, 0.3 and 0.1.
        const float x = toeX + (heelX - toeX) * (static_cast<float>(i) + 0.5f) / 5.0f;
        // Slope of the top line, taken from 0.05 on either side of the bar. A rise of 0.1 over
        // that 0.1 gives 1, which atan turns into a 45 degree tilt about z, so the bar lies along
        // the upper.
        const float slope = (shape.TopAt(x + 0.05f) - shape.TopAt(x - 0.05f)) / 0.1f;
        auto& bar = TemplateKit::MeshObject("Lace", &parent, meshes.lace, lace);
        bar.GetTransform().SetLocalPosition({x, shape.TopAt(x) + 0.005f, 0.0f});
        bar.GetTransform().SetLocalScale({0.07f, 0.04f, 0.5f * shape.halfWidth});
        bar.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, std::atan(slope) * Engine::Math::Rad2Deg});
    }
    const float collarX = -0.3f * shape.length;
    auto& collar = TemplateKit::MeshObject("Collar", &parent, meshes.collar,
                                           TemplateKit::Material("Collar", {0.25f, 0.26f, 0.3f, 1.0f}));
    collar.GetTransform().SetLocalPosition({collarX, shape.TopAt(collarX) - 0.03f, 0.0f});
    // The collar's width follows the upper: a half width of 0.6 gives a z scale of 1.2, one of 0.3
    // gives 0.6.
    collar.GetTransform().SetLocalScale({1.1f, 0.8f, 1.2f * shape.halfWidth / 0.6f});
}

ShoeBuilder::Body ShoeBuilder::Broken(Engine::Transform& parent, const Models::ShoeMeshes& meshes)
{
    Body body;
    body.object = &Group("BrokenBody", parent, true);
    auto& upper = TemplateKit::MeshObject("Upper", &body.object->GetTransform(), meshes.upper,
                                          TemplateKit::Material("Dirty", Engine::Color::White()));
    auto texture = std::make_shared<Engine::Texture2D>(ShoePalette::TextureSize, ShoePalette::TextureSize);
    // Samples texel centres: at a size of 256, u runs from 0.5 / 256 to 255.5 / 256 and so stays
    // strictly between 0 and 1.
    for (int y = 0; y < texture->Height(); ++y)
        for (int x = 0; x < texture->Width(); ++x)
            texture->SetPixel(x, y,
                              Engine::Color32::From(ShoePalette::Dirty((x + 0.5f) / texture->Width(),
                                                                       (y + 0.5f) / texture->Height())));
    // The material takes its copy of the pointer before the move below empties the local one; both
    // then hold the same texture.
    upper.GetComponent<Engine::MeshRenderer>()->GetMaterial().mainTexture = texture;
    body.texture = std::move(texture);
    return body;
}

ShoeBuilder::Body ShoeBuilder::Foam(Engine::Transform& parent, const Models::ShoeMeshes& meshes)
{
    Body body;
    body.object = &Group("FoamBody", parent, false);
    auto surface = TemplateKit::PaintableSurface("Upper", &body.object->GetTransform(), meshes.upper,
                                                 GameLayers::Of(GameLayers::FoamBody),
                                                 ShoePalette::TextureSize, ShoePalette::Dirty);
    body.meter = &TemplateKit::Meter(*body.object, State::Foam, PaintingTargetType::Increase, FoamGoal,
                                     *surface.counter);
    body.texture = surface.texture->Texture();
    return body;
}

// Two skins: a plain clean upper, and over it the grime shell, which is the surface that gets
// painted. The meter therefore counts the shell's texels, and clearing them uncovers the upper.
ShoeBuilder::Body ShoeBuilder::Water(Engine::Transform& parent, const Models::ShoeMeshes& meshes)
{
    Body body;
    body.object = &Group("WaterBody", parent, false);
    TemplateKit::MeshObject("Upper", &body.object->GetTransform(), meshes.upper,
                            TemplateKit::Material("Clean", ShoePalette::CleanColor));
    auto shell = TemplateKit::PaintableSurface("Grime", &body.object->GetTransform(), meshes.shell,
                                               GameLayers::Of(GameLayers::WaterBody),
                                               ShoePalette::TextureSize, ShoePalette::Grime, true);
    body.meter = &TemplateKit::Meter(*body.object, State::Water, PaintingTargetType::Decrease, WaterGoal,
                                     *shell.counter);
    body.texture = shell.texture->Texture();
    return body;
}

ShoeBuilder::Body ShoeBuilder::Paint(Engine::Transform& parent, const Models::ShoeMeshes& meshes)
{
    Body body;
    body.object = &Group("PaintBody", parent, false);
    auto surface = TemplateKit::PaintableSurface("Upper", &body.object->GetTransform(), meshes.upper,
                                                 GameLayers::Of(GameLayers::PaintBody),
                                                 ShoePalette::TextureSize, ShoePalette::Primer);
    body.meter = &TemplateKit::Meter(*body.object, State::Paint, PaintingTargetType::Increase, PaintGoal,
                                     *surface.counter);
    // Passed on so that Clear can show this very texture, with whatever the player sprayed on it.
    body.texture = surface.texture->Texture();
    return body;
}

ShoeBuilder::Body ShoeBuilder::Clear(Engine::Transform& parent, const Models::ShoeMeshes& meshes,
                                     std::shared_ptr<Engine::Texture2D> paint)
{
    Body body;
    body.object = &Group("ClearBody", parent, false);
    auto material = TemplateKit::Material("Finished", Engine::Color::White());
    // Texture and gloss are set before the material is moved into the mesh object, since the local
    // pointer is empty afterwards.
    material->mainTexture = paint;
    material->floats["specular"] = 0.4f;
    TemplateKit::MeshObject("Upper", &body.object->GetTransform(), meshes.upper, std::move(material));
    body.texture = std::move(paint);
    return body;
}

} // namespace Content
