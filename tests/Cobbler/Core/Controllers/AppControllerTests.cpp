/*
 * Checks that the application controller starts analytics and saves user data on focus loss and on
 * tear-down. The fixture wires a container much like the game's, starts it, and watches the atomic
 * file writer through a hook. A save therefore shows up as a file name in `saves_`, which the
 * tests compare in order.
 */
#include "Cobbler/Analytics/GameAnalytics.h"
#include "Cobbler/Analytics/RecordingNetwork.h"
#include "Cobbler/Core/Controllers/AppController.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/BindBuilders.h"
#include "Engine/IO/AtomicFile.h"
#include "QuorvelCommon/Common/Installers/CommonInstaller.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/TempFolder.h"
#include "QuorvelCommon/UserProfile/UserData.h"
#include "Sdk/Analytics/AppsFlyer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace Di = Engine::Di;
using Core::Controllers::AppController;
using Core::Controllers::MonoEventsBroadcaster;
using QuorvelCommon::SaveSystem::DataContainer;

class AppControllerTest : public testing::Test
{
protected:
    AppControllerTest()
    {
        // The hook runs for each file about to be renamed into place. stem() drops only the last
        // extension, so a temporary name such as UserData.sav.tmp would be noted as UserData.sav.
        Engine::IO::AtomicFile::SetBeforeRenameHook([this](const std::filesystem::path& temporary)
                                                    { saves_.push_back(temporary.stem().string()); });

        broadcaster_ =
            &Engine::SceneObject::Create("MonoEventsBroadcaster")->AddComponent<MonoEventsBroadcaster>();
        container_.Bind<MonoEventsBroadcaster>().FromInstance(*broadcaster_);
        container_.Bind<DataContainer>().FromInstance(std::make_shared<DataContainer>(folder_.Path()));
        // Gives the data container something to write: with no saveable registered, a save would
        // leave no name in `saves_`.
        container_.Resolve<DataContainer>()->RegisterSaveable(
            std::make_unique<QuorvelCommon::UserProfile::UserData>());
        container_.Bind<Analytics::IAnalyticsService>().FromInstance(analytics_);
        container_.Bind<Sdk::Analytics::AppsFlyer>().AsSingle();
        container_.Bind<Analytics::GameAnalytics>().AsSingle();
        // NonLazy makes Start() build the controller though no test resolves it; otherwise nothing
        // would subscribe to the focus event.
        container_.BindInterfacesAndSelfTo<AppController>().AsSingle().NonLazy();
        // As in the game: the common installer binds its own saving controller beside this one.
        QuorvelCommon::Common::Installers::CommonInstaller::Install(container_);
        container_.Start();
        // Drops whatever start-up wrote, so the tests count only their own saves.
        saves_.clear();
    }
    // The hook captures this fixture, so it must be removed before the members it writes to are
    // destroyed.
    ~AppControllerTest() override { Engine::IO::AtomicFile::SetBeforeRenameHook(nullptr); }

    Engine::Runtime runtime_;
    QuorvelCommonTests::TempFolder folder_;
    std::vector<std::string> saves_;
    MonoEventsBroadcaster* broadcaster_ = nullptr;
    std::shared_ptr<CobblerTests::RecordingNetwork> analytics_ =
        std::make_shared<CobblerTests::RecordingNetwork>();
    // Declared last so that it is destroyed first, while the runtime, the folder and the analytics
    // double still exist.
    Di::DiContainer container_{"Application"};
};

TEST_F(AppControllerTest, InitializeStartsAnalytics)
{
    EXPECT_EQ(analytics_->inits, 1);
}

// Each focus loss and the tear-down save once: the common controller is made only when asked for.
TEST_F(AppControllerTest, SavesOnEveryFocusLossAndNeverOnRegain)
{
    // Goes in through the application, so it also checks that the broadcaster passes the
    // notification on; the later steps raise its event directly.
    Engine::Application::NotifyFocus(false);
    EXPECT_EQ(saves_, (std::vector<std::string>{"UserData.sav"}));
    saves_.clear();
    broadcaster_->ApplicationFocus.Raise(true);
    EXPECT_TRUE(saves_.empty());
    broadcaster_->ApplicationFocus.Raise(false);
    // A second loss with no regain in between still saves: the controller doesn't filter repeats.
    broadcaster_->ApplicationFocus.Raise(false);
    EXPECT_EQ(saves_, (std::vector<std::string>{"UserData.sav", "UserData.sav"}));
}

TEST_F(AppControllerTest, TearDownUnsubscribesThenSaves)
{
    container_.Dispose();
    EXPECT_EQ(saves_, (std::vector<std::string>{"UserData.sav"}));
    // A handler left behind here would be called on a controller that has been disposed.
    EXPECT_EQ(broadcaster_->ApplicationFocus.Count(), 0u);
}

TEST_F(AppControllerTest, TearDownAfterTheBroadcasterIsGoneStillSaves)
{
    // Reverses the usual order: the controller's tear-down must cope with a destroyed broadcaster
    // and still reach its save.
    Engine::Object::DestroyImmediate(&broadcaster_->GetSceneObject());
    container_.Dispose();
    EXPECT_EQ(saves_, (std::vector<std::string>{"UserData.sav"}));
}

} // namespace
