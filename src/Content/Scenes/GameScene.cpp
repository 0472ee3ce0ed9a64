#include "Content/Scenes/GameScene.h"

#include "Cobbler/Installers/GameSceneInstaller.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Primitives.h"

namespace Content
{
namespace
{
std::shared_ptr<Engine::Material> Lit(Engine::Color color)
{
    auto material = std::make_shared<Engine::Material>();
    material->color = color;
    return material;
}

void Place(const char* name, std::shared_ptr<Engine::Mesh> mesh, Engine::Color color,
           Engine::Vector3 position, Engine::Vector3 scale = Engine::Vector3(1.0f))
{
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->AddComponent<Engine::MeshFilter>(std::move(mesh));
    object->AddComponent<Engine::MeshRenderer>(Lit(color));
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale(scale);
}
} // namespace

// The workbench: the camera over a wooden table with a turntable where the shoes sit.
void GameScene::Build(Engine::Scene&)
{
    Engine::SceneObject* context = Engine::SceneObject::Create("SceneContext");
    auto& installer = context->AddComponent<Installers::GameSceneInstaller>();
    context->AddComponent<Engine::Di::SceneContext>().AddInstaller(installer);

    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    cameraObject->GetTransform().SetPosition({0.0f, 2.4f, -4.2f});
    cameraObject->GetTransform().LookAt({0.0f, 0.5f, 0.0f});
    auto& camera = cameraObject->AddComponent<Engine::Camera>();
    camera.fieldOfView = 50.0f;

    Place("Table", Engine::Primitives::Cube(1.0f), {0.62f, 0.45f, 0.32f, 1.0f}, {0.0f, -0.1f, 0.0f},
          {7.0f, 0.2f, 5.0f});
    Place("Turntable", Engine::Primitives::Cylinder(1.1f, 0.12f, 48), {0.93f, 0.91f, 0.87f, 1.0f},
          {0.0f, 0.06f, 0.0f});
}

} // namespace Content
