#include "GameBoot.h"

#include "Cobbler/Installers/ProjectMonoInstaller.h"
#include "Content/ContentRegistry.h"
#include "Content/Scenes/SplashScene.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/ProjectContext.h"
#include "Engine/UI/Font.h"
#include "QuorvelCommon/Common/Installers/CommonInstaller.h"
#include "QuorvelCommon/Common/Installers/VibrationInstaller.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/SaveSystem/Installers/SaveSystemInstaller.h"
#include "QuorvelCommon/UserProfile/Installers/UserProfileInstaller.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"

#include <memory>

namespace
{
std::unique_ptr<Engine::Di::ProjectContext> project;
std::shared_ptr<QuorvelCommon::SaveSystem::DataContainer> saves;
bool savedAtExit = true;

// The developer option: every N frames count up an entry and save, logging each save once written.
void SaveEvery(int frames)
{
    Engine::Runtime::Current().AddFrameHandler(
        Engine::FramePhase::LateUpdate,
        [frames]
        {
            if (!saves || Engine::Time::FrameCount() % frames != 0)
                return;
            auto& inventory = saves->GetData<QuorvelCommon::UserProfile::UserInventory>();
            inventory.AddItem("dev_save_count", 1);
            try
            {
                saves->Save();
                Engine::Log::Info("Saved dev_save_count " + std::to_string(static_cast<long long>(
                                                                inventory.GetItemCount("dev_save_count"))));
            }
            catch (const std::exception& error)
            {
                Engine::Log::Error(error.what());
            }
        });
}
} // namespace

void StartGame(const Engine::Host::LaunchOptions&, const DeveloperOptions& developer)
{
    savedAtExit = true;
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
    project->Build();
    saves = project->Container()->Resolve<QuorvelCommon::SaveSystem::DataContainer>();
    if (developer.saveEveryFrames > 0)
        SaveEvery(developer.saveEveryFrames);
    Engine::SceneManager::Instance().LoadScene(Content::SplashScene::Name);
}

void StopGame()
{
    if (!project)
        return;
    project->Dispose();
    project.reset();
    // The tear-down saved last; a failure there is logged by the container that ran it.
    savedAtExit = !saves || saves->LastSaveSucceeded();
    saves.reset();
}

bool GameSavedAtExit()
{
    return savedAtExit;
}
