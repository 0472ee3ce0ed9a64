#include "Content/Scenes/GameScene.h"

#include "Cobbler/Game/Camera/CameraWork.h"
#include "Cobbler/Installers/GameSceneInstaller.h"
#include "Content/Models/StandInModels.h"
#include "Content/Templates/ShoeBuilder.h"
#include "Content/Templates/TemplateKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Primitives.h"
#include "Engine/Render/SceneLighting.h"
#include "Engine/Tweening/PathAnimation.h"

namespace Content
{
namespace
{
constexpr Engine::Color ShelfColors[] = {{0.3f, 0.6f, 0.9f, 1.0f},
                                         {0.97f, 0.4f, 0.33f, 1.0f},
                                         {0.98f, 0.82f, 0.3f, 1.0f},
                                         {0.45f, 0.8f, 0.55f, 1.0f},
                                         {0.7f, 0.5f, 0.9f, 1.0f}};
} // namespace

// The workbench: the camera over a wooden bench with a turntable base; the turntable's top (the
// podium), the shoes and the tools are spawned by the level loop.
void GameScene::Build(Engine::Scene&)
{
    Engine::SceneObject* context = Engine::SceneObject::Create("SceneContext");
    auto& installer = context->AddComponent<Installers::GameSceneInstaller>();
    context->AddComponent<Engine::Di::SceneContext>().AddInstaller(installer);

    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->GetTransform().SetPosition({0.0f, 2.9f, -5.9f});
    cameraObject->GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    auto& camera = cameraObject->AddComponent<Engine::Camera>();
    camera.fieldOfView = 58.0f;
    // The authoring aid: hold R to fly the camera round the bench, K to stop it there.
    auto& orbit = cameraObject->AddComponent<Engine::Tweening::PathAnimation>();
    orbit.autoPlay = false;
    orbit.duration = 8.0f;
    orbit.options.type = Engine::Tweening::PathType::CatmullRom;
    orbit.options.waypoints = {
        {4.5f, 3.0f, -3.5f}, {5.5f, 3.5f, 2.0f}, {-5.5f, 3.5f, 2.0f}, {-4.5f, 3.0f, -3.5f}};
    auto& work = cameraObject->AddComponent<Game::Camera::CameraWork>();
    work.doPath = &orbit;
    work.LookAt = false;

    Engine::Lighting light;
    light.keyDirection = {0.45f, -0.85f, 0.5f};
    light.keyIntensity = 0.78f;
    Engine::SceneObject::Create("Light")->AddComponent<Engine::SceneLighting>(light);

    auto wood = TemplateKit::Material("Bench", {0.66f, 0.48f, 0.33f, 1.0f});
    auto& bench = TemplateKit::MeshObject("Bench", nullptr, Models::BenchMesh(), wood);
    bench.GetTransform().SetPosition({0.0f, ShoeBuilder::FloorY - 0.5f, 1.0f});
    bench.GetTransform().SetLocalScale({9.0f, 0.3f, 7.0f});
    auto& base =
        TemplateKit::MeshObject("TurntableBase", nullptr, Engine::Primitives::Cylinder(1.7f, 0.22f, 48),
                                TemplateKit::Material("Base", {0.3f, 0.31f, 0.36f, 1.0f}));
    base.GetTransform().SetPosition({0.0f, ShoeBuilder::FloorY - 0.3f, 0.0f});
    auto& wall = TemplateKit::MeshObject("Wall", nullptr, Models::BenchMesh(),
                                         TemplateKit::Material("Wall", {0.86f, 0.9f, 0.95f, 1.0f}));
    wall.GetTransform().SetPosition({0.0f, 2.0f, 4.2f});
    wall.GetTransform().SetLocalScale({14.0f, 8.0f, 0.2f});
    // Shelves with spare cans give the bench its workshop look.
    for (int i = 0; i < 5; ++i)
    {
        auto& can = TemplateKit::MeshObject("SpareCan", nullptr, Models::SprayCanMesh(),
                                            TemplateKit::Material("SpareCan", ShelfColors[i]));
        can.GetTransform().SetPosition(
            {-2.6f + 1.3f * static_cast<float>(i), ShoeBuilder::FloorY - 0.14f, 3.3f});
    }
}

} // namespace Content
