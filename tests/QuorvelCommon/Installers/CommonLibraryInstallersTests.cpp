/*
 * Installs the library's installers into real containers and checks what they bind, when they
 * write files and which events trigger a save. The fixture points the application's data path at a
 * temporary folder and records each file name that AtomicFile is about to rename into place, so
 * the tests can check the order and number of writes as well as the contents. The last test needs
 * no files and checks only that a container's frame callbacks are passed on.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/IO/AtomicFile.h"
#include "QuorvelCommon/Common/Controller/GameController.h"
#include "QuorvelCommon/Common/Installers/CommonInstaller.h"
#include "QuorvelCommon/Common/Installers/VibrationInstaller.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/SaveSystem/Installers/SaveSystemInstaller.h"
#include "QuorvelCommon/TempFolder.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"
#include "QuorvelCommon/UserProfile/Installers/UserProfileInstaller.h"
#include "QuorvelCommon/Utils/FrameEventsBroadcaster.h"
#include "QuorvelCommon/Vibration/VibrationController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
namespace Di = Engine::Di;
using QuorvelCommon::SaveSystem::DataContainer;
using QuorvelCommon::UserProfile::BaseUserProfileModel;
using QuorvelCommon::UserProfile::UserData;
using QuorvelCommon::UserProfile::UserInventory;
using QuorvelCommonTests::Golden;
using QuorvelCommonTests::ReadFile;

// An application container over a temporary data folder, as the composition root builds it.
class ApplicationContainerTest : public testing::Test
{
protected:
    // The old path is saved in the initialiser, before the body replaces it. The hook notes the
    // temporary file's name without its last extension, which leaves the final name, such as
    // UserData.sav.
    ApplicationContainerTest() : previousPath_(Engine::Application::PersistentDataPath())
    {
        Engine::Application::SetPersistentDataPath(folder_.Path().string());
        Engine::IO::AtomicFile::SetBeforeRenameHook([this](const std::filesystem::path& temporary)
                                                    { written_.push_back(temporary.stem().string()); });
    }
    // The hook, the focus state and the data path belong to the whole process, so they are put
    // back for later tests. The hook captures this and must be gone before written_ is destroyed;
    // focus is restored because a test may end with it lost.
    ~ApplicationContainerTest() override
    {
        Engine::IO::AtomicFile::SetBeforeRenameHook(nullptr);
        Engine::Application::NotifyFocus(true);
        Engine::Application::SetPersistentDataPath(previousPath_);
    }

    std::filesystem::path Saves() const { return folder_.Path() / "Saves"; }

    QuorvelCommonTests::TempFolder folder_;
    std::string previousPath_;
    std::vector<std::string> written_;
};

// Installing is enough to write both default records, inventory first; Start is called only
// afterwards. A wallet change made through the model must then be visible in the inventory record
// of the DataContainer, which shows that both work on the same data.
TEST_F(ApplicationContainerTest, ProfileInstallerRegistersAndLoadsTheRecordsAtInstallTime)
{
    Di::DiContainer container("Application");
    QuorvelCommon::SaveSystem::Installers::SaveSystemInstaller::Install(container);
    QuorvelCommon::UserProfile::Installers::UserProfileInstaller::Install(container);

    // The files exist as soon as installation is over, before the container starts.
    EXPECT_EQ(written_, (std::vector<std::string>{"UserInventory.sav", "UserData.sav"}));
    EXPECT_EQ(ReadFile(Saves() / "UserData.sav"), Golden("UserData.default.sav"));
    EXPECT_EQ(ReadFile(Saves() / "UserInventory.sav"), Golden("UserInventory.default.sav"));

    container.Start();
    auto model = container.Resolve<BaseUserProfileModel>();
    auto data = container.Resolve<DataContainer>();
    EXPECT_EQ(model, container.Resolve<BaseUserProfileModel>());
    EXPECT_TRUE(model->TryUpdateWallet("coins", 25));
    EXPECT_EQ(data->GetData<UserInventory>().GetItemCount("coins"), 25);
}

// The installer is also reachable through DefaultNamespace. It must bind a single shared
// DataContainer that saves into the same Saves folder.
TEST_F(ApplicationContainerTest, BothSaveSystemInstallerNamesBindTheSameContainer)
{
    Di::DiContainer container("Application");
    DefaultNamespace::SaveSystemInstaller::Install(container);
    EXPECT_EQ(container.Resolve<DataContainer>(), container.Resolve<DataContainer>());
    EXPECT_EQ(container.Resolve<DataContainer>()->SaveLocation(), Saves());
}

// Nothing here initialises the controller explicitly; starting the container has to do it.
TEST_F(ApplicationContainerTest, VibrationControllerIsCreatedAndInitialisedAtStart)
{
    Di::DiContainer container("Application");
    QuorvelCommon::Common::Installers::VibrationInstaller::Install(container);
    container.Start();
    EXPECT_TRUE(container.Resolve<Vibration::VibrationController>()->IsVibrationEnabled());
}

TEST_F(ApplicationContainerTest, GameControllerSavesOnFocusLossAndWhenDestroyed)
{
    Engine::Runtime runtime;
    Di::DiContainer container("Application");
    QuorvelCommon::SaveSystem::Installers::SaveSystemInstaller::Install(container);
    QuorvelCommon::UserProfile::Installers::UserProfileInstaller::Install(container);
    QuorvelCommon::Common::Installers::CommonInstaller::Install(container);
    container.Start();
    runtime.Step(0.016f);
    auto controller = container.Resolve<QuorvelCommon::Common::Controller::GameController>();
    // Installation has already written both files, so the list is emptied to count only the saves
    // that follow.
    written_.clear();

    container.Resolve<DataContainer>()->GetData<UserData>().SetLevel(5);
    Engine::Application::NotifyFocus(true);
    EXPECT_TRUE(written_.empty()) << "regaining focus never saves";
    // Two losses with a regain between them give 2 * 2 = 4 writes. Nothing changes between the
    // losses, so records are written even when they are unmodified.
    Engine::Application::NotifyFocus(false);
    Engine::Application::NotifyFocus(true);
    Engine::Application::NotifyFocus(false);
    EXPECT_EQ(written_.size(), 4u) << "every focus loss saves both records";
    EXPECT_NE(ReadFile(Saves() / "UserData.sav").find("\"Level\": 5"), std::string::npos);

    written_.clear();
    // The list is checked only after a step, once the destruction has been carried out. Destroying
    // the controller's object must save each record exactly once, in the same order as at
    // installation.
    Engine::Object::Destroy(&controller->GetSceneObject());
    runtime.Step(0.016f);
    EXPECT_EQ(written_, (std::vector<std::string>{"UserInventory.sav", "UserData.sav"}));
}

// Each container call reaches only its own event, and handlers of one event run in the order they
// were added. The second Tick comes after Dispose and must add nothing, so "dispose" stays last.
TEST(FrameEventsBroadcaster, RelaysTheContainersFrameCallbacks)
{
    Di::DiContainer container("Quests");
    container.BindInterfacesAndSelfTo<QuorvelCommon::Utils::FrameEventsBroadcaster>().AsSingle();
    container.Start();
    auto broadcaster = container.Resolve<QuorvelCommon::Utils::FrameEventsBroadcaster>();
    std::vector<std::string> calls;
    broadcaster->OnTick.Add([&calls] { calls.push_back("tick"); });
    broadcaster->OnTick.Add([&calls] { calls.push_back("tick2"); });
    broadcaster->OnLateTick.Add([&calls] { calls.push_back("late"); });
    broadcaster->OnFixedTick.Add([&calls] { calls.push_back("fixed"); });
    broadcaster->OnDispose.Add([&calls] { calls.push_back("dispose"); });

    container.FixedTick();
    container.Tick();
    container.LateTick();
    container.Dispose();
    container.Tick();

    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "tick", "tick2", "late", "dispose"}));
}

} // namespace
