/*
 * Builds the game's dependency container from an ordered list of installers, keeps it for the
 * length of the run and tears it down at the end. StartGame begins the geometry prefetch, calls
 * BootApplication and then loads the splash scene; StopGame disposes the container and records
 * whether the last save worked, which GameSavedAtExit reports afterwards. The project, the save
 * container and that flag are file-level state, which the frame handler and the autoplay bot's
 * lookups also read. SceneContainer gives null before the project is created and after StopGame.
 */
#include "GameBoot.h"

#include "Cobbler/Ads/AdsInstaller.h"
#include "Cobbler/Ads/AdsSelfTestInstaller.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/Installers/AnalyticsInstaller.h"
#include "Cobbler/Installers/GeolocationInstaller.h"
#include "Cobbler/Installers/IntegrationInstaller.h"
#include "Cobbler/Installers/ProjectMonoInstaller.h"
#include "Cobbler/Installers/SettingsInstaller.h"
#include "Cobbler/RemoteConfig/RemoteConfigInstaller.h"
#include "Cobbler/UI/Hud/HudView.h"
#include "Cobbler/UI/Windows/WindowsController/WindowsController.h"
#include "Cobbler/Utility/SafeArea.h"
#include "Content/ContentRegistry.h"
#include "Content/Scenes/GameScene.h"
#include "Content/Scenes/SplashScene.h"
#include "Content/Scenes/UiScene.h"
#include "Content/Templates/ShoeCatalog.h"
#include "Content/Ui/FpsToggle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/Di/ProjectContext.h"
#include "Engine/UI/Font.h"
#include "Main/Autoplay/AutoplayBot.h"
#include "QuorvelCommon/Common/Installers/CommonInstaller.h"
#include "QuorvelCommon/Common/Installers/VibrationInstaller.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/SaveSystem/Installers/SaveSystemInstaller.h"
#include "QuorvelCommon/UserProfile/Installers/UserProfileInstaller.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"
#include "Sdk/Installers/SdkInstaller.h"

#include <memory>

namespace
{
std::unique_ptr<Engine::Di::ProjectContext> project;
// A second owner of the save container beside the project, so that StopGame can still ask for the
// last result once the project is gone.
std::shared_ptr<QuorvelCommon::SaveSystem::DataContainer> saves;
// True until a tear-down says otherwise, so a run that never calls BootApplication counts as
// saved.
bool savedAtExit = true;

// The developer option: every N frames count up an entry and save, logging each save once written.
void SaveEvery(int frames)
{
    Engine::Runtime::Current().AddFrameHandler(
        Engine::FramePhase::LateUpdate,
        [frames]
        {
            // The handler is not taken off again here, so the null check is what silences it once
            // StopGame has dropped the save container. With frames at 300 it acts at frame counts
            // 300, 600 and so on; a count of 0 must not get here, as the remainder would be
            // undefined.
            if (!saves || Engine::Time::FrameCount() % frames != 0)
                return;
            auto& inventory = saves->GetData<QuorvelCommon::UserProfile::UserInventory>();
            // Counted up before the save, so that the written data already holds the number named
            // in the log line.
            inventory.AddItem("dev_save_count", 1);
            // A save that throws is logged and play goes on. The count stays raised in memory, so
            // the logged numbers can have a gap, such as 4 and then 6.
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

// Looks the object up afresh on each call and gives null when the scene has no container or the
// container has no T. The pointer carries no ownership, so a caller must not keep it beyond the
// scene's life.
template <class T> T* Resolved(const char* scene)
{
    auto container = SceneContainer(scene);
    return container ? container->TryResolve<T>().get() : nullptr;
}

// The bot plays through the screens, as a player's finger would.
void AddAutoplay(const Engine::Host::LaunchOptions& options)
{
    auto* host = Engine::SceneObject::Create("Autoplay");
    // The bot works across scenes, so its object must survive the change from one to the next.
    Engine::Object::DontDestroyOnLoad(host);
    auto& bot = host->AddComponent<Autoplay::AutoplayBot>();
    bot.shoes = options.shoes;
    bot.victory = options.autoplayVictory;
    // These are functions instead of pointers because StartGame adds the bot when it has asked
    // only for the splash scene; null means that the object cannot be found at that moment.
    bot.findLevel = [] { return Resolved<Game::Level::LevelController>(Content::GameScene::Name); };
    bot.findWindows = [] { return Resolved<UI::Windows::WindowsController>(Content::UiScene::Name); };
    bot.findHud = [] { return Resolved<UI::Hud::HudView>(Content::UiScene::Name); };
}

Sdk::Installers::SdkOptions ToSdkOptions(const Engine::Host::LaunchOptions& options)
{
    Sdk::Installers::SdkOptions sdk;
    sdk.remoteConfigFile = options.remoteConfigFile;
    sdk.adFillRate = options.adFillRate;
    sdk.adLatencySeconds = options.adLatency;
    sdk.adFailureCode = options.adFailCode;
    sdk.seed = options.seed;
    // Nobody can press a close button in runs without a window.
    sdk.autoCloseAds = options.headless || options.offscreen;
    return sdk;
}
} // namespace

void BootApplication(const Engine::Host::LaunchOptions& options, const DeveloperOptions& developer)
{
    // Clears the result of an earlier run in the same process.
    savedAtExit = true;
    Utility::SafeArea::Sim = options.safeArea == "iphonex" ? Utility::SafeArea::SimDevice::iPhoneX
                                                           : Utility::SafeArea::SimDevice::None;
    Content::Ui::FpsToggle::shownAtStart = options.fps;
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
    // The options are converted here and the result is copied into the installer, which therefore
    // does not depend on the caller's options when it runs.
    project->AddInstaller([sdk = ToSdkOptions(options)](Engine::Di::DiContainer& c)
                          { Sdk::Installers::SdkInstaller::Install(c, sdk); });
    project->AddInstaller<Installers::IntegrationInstaller>();
    project->AddInstaller<Installers::AnalyticsInstaller>();
    project->AddInstaller<RemoteConfig::RemoteConfigInstaller>();
    project->AddInstaller<Ads::AdsInstaller>();
    project->AddInstaller<Installers::GeolocationInstaller>();
    // Without a test placement this installer is not added at all. Its last argument is true
    // exactly when a remote config file was given.
    if (options.adTestPlacement)
        project->AddInstaller([placement = *options.adTestPlacement,
                               wait = options.remoteConfigFile.has_value()](Engine::Di::DiContainer& c)
                              { Ads::AdsSelfTestInstaller::Install(c, placement, wait); });
    project->Build();
    // Resolving needs the finished container, so this must follow Build.
    saves = project->Container()->Resolve<QuorvelCommon::SaveSystem::DataContainer>();
    // The default of 0 registers no handler, which also keeps a zero divisor out of SaveEvery.
    if (developer.saveEveryFrames > 0)
        SaveEvery(developer.saveEveryFrames);
}

void StartGame(const Engine::Host::LaunchOptions& options, const DeveloperOptions& developer)
{
    // The shoes' geometry is built on workers meanwhile: the boot, the splash and the loading bar
    // come before the first shoe needs it.
    Content::ShoeCatalog::Prefetch();
    Content::GameScene::Prefetch();
    BootApplication(options, developer);
    Engine::SceneManager::Instance().LoadScene(Content::SplashScene::Name);
    if (options.autoplay)
        AddAutoplay(options);
}

void StopGame()
{
    // A stop without a boot, or a second stop, ends here and leaves the earlier result in
    // savedAtExit untouched.
    if (!project)
        return;
    // The project pointer is still set during Dispose, so code that runs in the tear-down can call
    // SceneContainer.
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

std::shared_ptr<Engine::Di::DiContainer> SceneContainer(const std::string& sceneName)
{
    return project ? project->SceneContainer(sceneName) : nullptr;
}
