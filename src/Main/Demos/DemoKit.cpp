/*
 * Helpers for setting up demos: a project context with its own save folder, a main camera,
 * coloured mesh objects and captioned buttons. BuildProject redirects the persistent data path for
 * the whole application, so it belongs before any code that reads that path. The others build
 * scene objects on demand, and ScreenCentre gives the point on screen where a UI component sits.
 */
#include "Main/Demos/DemoKit.h"

#include "Content/Ui/UiKit.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/RectTransformUtility.h"
#include "QuorvelCommon/Common/Installers/CommonInstaller.h"
#include "QuorvelCommon/SaveSystem/Installers/SaveSystemInstaller.h"
#include "QuorvelCommon/UserProfile/Installers/UserProfileInstaller.h"

#include <filesystem>

namespace Demos
{

std::unique_ptr<Engine::Di::ProjectContext> DemoKit::BuildProject(const std::string& name, bool fresh)
{
    const std::filesystem::path folder =
        std::filesystem::path(Engine::Application::PersistentDataPath()) / "demos" / name;
    // Only Saves is removed; other files in the demo's folder stay. The error_code overload keeps
    // a failed removal from throwing.
    if (fresh)
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder / "Saves", ignored);
    }
    std::filesystem::create_directories(folder);
    // Set before Build, so an installer that asks for the data path gets the demo's folder.
    Engine::Application::SetPersistentDataPath(folder.string());
    Engine::Log::Info(name + " demo: saves in " + (folder / "Saves").string() +
                      (fresh ? " (new player)" : ""));

    auto project = std::make_unique<Engine::Di::ProjectContext>();
    project->AddInstaller<QuorvelCommon::SaveSystem::Installers::SaveSystemInstaller>();
    project->AddInstaller<QuorvelCommon::UserProfile::Installers::UserProfileInstaller>();
    project->AddInstaller<QuorvelCommon::Common::Installers::CommonInstaller>();
    project->Build();
    return project;
}

void DemoKit::MainCamera(Engine::Vector3 position, Engine::Vector3 target, Engine::Color clear,
                         float fieldOfView)
{
    Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
    eye->SetTag(Engine::Camera::MainCameraTag);
    // Position first, as LookAt turns the camera from where it stands.
    eye->GetTransform().SetPosition(position);
    eye->GetTransform().LookAt(target);
    auto& camera = eye->AddComponent<Engine::Camera>();
    camera.fieldOfView = fieldOfView;
    camera.clearColor = clear;
}

Engine::SceneObject& DemoKit::Place(const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                                    Engine::Color color, Engine::Vector3 position, Engine::Transform* parent)
{
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
    // A new material per call, so a later colour change touches this object alone, while the mesh
    // may be shared between objects.
    auto material = std::make_shared<Engine::Material>();
    material->color = color;
    object->AddComponent<Engine::MeshFilter>(std::move(mesh));
    object->AddComponent<Engine::MeshRenderer>(std::move(material));
    object->GetTransform().SetLocalPosition(position);
    return *object;
}

Engine::UI::Button& DemoKit::Button(Engine::Transform& parent, const std::string& caption,
                                    Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size,
                                    Engine::Color color, int fontSize)
{
    using Content::Ui::UiKit;
    // The caption doubles as the object's name. Its text goes on a stretched child, while the
    // button component goes on the outer object.
    Engine::RectTransform& rect = UiKit::Anchored(caption, parent, anchor, offset, size);
    UiKit::Panel(rect, color, "rounded");
    UiKit::Label(UiKit::Stretched("Caption", rect), caption, fontSize, Engine::Color::White(),
                 Engine::UI::TextAnchor::MiddleCenter);
    return rect.GetSceneObject().AddComponent<Engine::UI::Button>();
}

// The component must sit on an object with a RectTransform, as the pointer is used directly.
Engine::Vector2 DemoKit::ScreenCentre(const Engine::Component& component)
{
    return Engine::UI::RectTransformUtility::ScreenRect(*component.GetSceneObject().GetRectTransform())
        .Center();
}

} // namespace Demos
