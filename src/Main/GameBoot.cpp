#include "GameBoot.h"

#include "Cobbler/Installers/ProjectMonoInstaller.h"
#include "Cobbler/Installers/SettingsInstaller.h"
#include "Content/ContentRegistry.h"
#include "Content/Scenes/SplashScene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Di/ProjectContext.h"
#include "Engine/UI/Font.h"
#include "QuorvelCommon/Common/Installers/CommonInstaller.h"
#include "QuorvelCommon/Common/Installers/VibrationInstaller.h"
#include "QuorvelCommon/SaveSystem/Installers/SaveSystemInstaller.h"
#include "QuorvelCommon/UserProfile/Installers/UserProfileInstaller.h"

#include <memory>

namespace
{
std::unique_ptr<Engine::Di::ProjectContext> project;
} // namespace

void BootApplication()
{
    // Every screen needs text: a missing font stops the start with an error naming the file.
    (void)Engine::UI::Font::Default();
    Content::RegisterContent();
    project = std::make_unique<Engine::Di::ProjectContext>();
    project->AddInstaller<Installers::ProjectMonoInstaller>();
    // The save container comes before every installer that registers records with it.
    project->AddInstaller<QuorvelCommon::SaveSystem::Installers::SaveSystemInstaller>();
    project->AddInstaller<QuorvelCommon::UserProfile::Installers::UserProfileInstaller>();
    project->AddInstaller<QuorvelCommon::Common::Installers::VibrationInstaller>();
    project->AddInstaller<QuorvelCommon::Common::Installers::CommonInstaller>();
    project->AddInstaller<Installers::SettingsInstaller>();
    project->Build();
}

void StartGame(const Engine::Host::LaunchOptions&)
{
    BootApplication();
    Engine::SceneManager::Instance().LoadScene(Content::SplashScene::Name);
}

void StopGame()
{
    if (!project)
        return;
    project->Dispose();
    project.reset();
}

std::shared_ptr<Engine::Di::DiContainer> SceneContainer(const std::string& sceneName)
{
    return project ? project->SceneContainer(sceneName) : nullptr;
}
