#include "Content/Scenes/GameScene.h"

#include "Cobbler/Game/Camera/CameraWork.h"
#include "Cobbler/Installers/GameSceneInstaller.h"
#include "Content/Models/ToolModels.h"
#include "Content/Models/Workshop.h"
#include "Content/Templates/ShoeCatalog.h"
#include "Content/Templates/TemplateKit.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SceneLighting.h"
#include "Engine/Tweening/PathAnimation.h"

namespace Content
{
void GameScene::Prefetch()
{
    Models::Workshop::Prefetch();
    Models::ToolModels::Prefetch();
}

// The workshop: the camera over the bench with the podium under the studio light; the turntable
// (the podium the shoe turns on), the shoes and the tools are spawned by the level loop. The set
// stands at the shoes' floor.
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
    Models::Workshop::SetUpCamera(camera);
    // The level's camera places are set for this wider view.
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

    const Engine::Vector3 floor{0.0f, ShoeCatalog::FloorY, 0.0f};
    Engine::Lighting light = Models::Workshop::StudioLighting();
    light.shadowCenter += floor;
    Engine::SceneObject::Create("Lighting")->AddComponent<Engine::SceneLighting>(light);
    auto& set = TemplateKit::Point("Set", nullptr, floor);
    for (const Models::SetPiece& piece :
         {Models::Workshop::Backdrop(), Models::Workshop::Workbench(), Models::Workshop::Podium()})
        Models::Workshop::Place(piece, &set.GetTransform());
}

} // namespace Content
