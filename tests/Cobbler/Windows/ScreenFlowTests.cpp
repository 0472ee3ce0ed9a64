/*
 * Drives the app's windows by clicks and taps and checks which windows are stacked, what is paid
 * and what is asked of the level. The fixture registers small view templates, binds the
 * controllers' models and services in a container and opens the main screen. A click then changes
 * the window stack, the profile's coins and the recorded call lists, which the tests read back.
 * The stack changes at once, but a window's object is switched off over some frames, so checks on
 * active objects step the runtime first. Ads are answered only when a test raises the adapter's
 * events.
 */
#include "Cobbler/Ads/AdsAvailableService.h"
#include "Cobbler/Ads/AdsService.h"
#include "Cobbler/Ads/FakeAdsAdapter.h"
#include "Cobbler/Ads/TestRemoteConfig.h"
#include "Cobbler/Analytics/GameAnalytics.h"
#include "Cobbler/Analytics/RecordingNetwork.h"
#include "Cobbler/Core/Data/AnalyticsData.h"
#include "Cobbler/Core/Signals/ShowTipSignal.h"
#include "Cobbler/Core/SupportMessenger/DesktopSupportMessenger.h"
#include "Cobbler/Game/Level/LevelController.h"
#include "Cobbler/Game/Settings/LevelReward.h"
#include "Cobbler/Game/Units/ShoeFactory.h"
#include "Cobbler/Installers/SignalInstaller.h"
#include "Cobbler/UI/GameScreen/GameScreenWindowController.h"
#include "Cobbler/UI/MainScreen/MainScreenWindowController.h"
#include "Cobbler/UI/Windows/NoAdsWindow/NoAdsWindowController.h"
#include "Cobbler/UI/Windows/WindowsController/WindowsController.h"
#include "Cobbler/UI/Windows/WindowsSystemInstaller.h"
#include "Cobbler/Windows/RestartWindow/RestartWindowController.h"
#include "Cobbler/Windows/VictoryWindow/VictoryWindowController.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/BindBuilders.h"
#include "Engine/Di/SignalBus.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"
#include "QuorvelCommon/UserProfile/UserData.h"
#include "QuorvelCommon/UserProfile/UserInventory.h"
#include "Sdk/Analytics/AppsFlyer.h"
#include "Sdk/SdkFixture.h"
#include "Support/LogCapture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Game::Level::LevelController;
using UI::GameScreen::GameScreenWindowController;
using UI::MainScreen::MainScreenWindowController;
using UI::Windows::NoAdsWindowController;
using UI::Windows::WindowsController;
using Windows::RestartWindow::RestartWindowController;
using Windows::VictoryWindow::VictoryWindowController;

// The level as the screens drive it: it writes down their calls and spawns nothing.
class RecordingLevel : public LevelController
{
public:
    using LevelController::LevelController;
    // The overrides do not call the base, so a call leaves nothing but its name. The base's
    // GameRestartedAction stays usable, and tests raise it by hand to end a shoe.
    void Init() override { calls.push_back("Init"); }
    void StartLevel() override { calls.push_back("StartLevel"); }
    void RestartLevelBalenciaga() override { calls.push_back("RestartLevelBalenciaga"); }
    void VictoryLevel() override { calls.push_back("VictoryLevel"); }
    void ContinueLevel() override { calls.push_back("ContinueLevel"); }

    // In order of arrival, across all screens. ToVictory and ToRestart empty it; Reset does not.
    std::vector<std::string> calls;
};

// The button sits on a new child of the root, and the view holds a bare pointer to it, valid only
// while that child lives.
Engine::UI::Button* AddButton(Engine::SceneObject& root, const char* name)
{
    return &Engine::SceneObject::CreateUi(name, &root.GetTransform())->AddComponent<Engine::UI::Button>();
}

Engine::UI::Text* AddText(Engine::SceneObject& root, const char* name)
{
    return &Engine::SceneObject::CreateUi(name, &root.GetTransform())->AddComponent<Engine::UI::Text>();
}

// The smallest templates of the windows: their view with the buttons and labels it wires.
template <class View>
void RegisterView(const std::string& name, std::function<void(View&, Engine::SceneObject&)> fill)
{
    // The name and the fill function are captured by copy because the template runs later, after
    // this call has returned. Each run builds a new root with its own buttons and labels.
    Engine::Resources::RegisterTemplate(name,
                                        [name, fill](Engine::Transform* parent)
                                        {
                                            Engine::SceneObject* root =
                                                Engine::SceneObject::CreateUi(name, parent);
                                            fill(root->AddComponent<View>(), *root);
                                            return root;
                                        });
}

// The names must be the same as in Views(), which ties each view type to the template it is made
// from.
void RegisterViews()
{
    RegisterView<UI::MainScreen::MainScreenWindowView>("Main", [](auto& view, auto& root)
                                                       { view.playButton = AddButton(root, "Play"); });
    RegisterView<UI::GameScreen::GameScreenWindowView>("Game",
                                                       [](auto& view, auto& root)
                                                       {
                                                           view.victoryButton = AddButton(root, "Win");
                                                           view.looseButton = AddButton(root, "Lose");
                                                           view.tapLabel = AddText(root, "Tip");
                                                       });
    RegisterView<Windows::VictoryWindow::VictoryWindowView>("Victory",
                                                            [](auto& view, auto& root)
                                                            {
                                                                view.claimButton = AddButton(root, "Claim");
                                                                view.rewardLabel = AddText(root, "Reward");
                                                                view.multiplierLabel =
                                                                    AddText(root, "Multiplier");
                                                            });
    RegisterView<Windows::RestartWindow::RestartWindowView>("Restart",
                                                            [](auto& view, auto& root)
                                                            {
                                                                view.restartButton =
                                                                    AddButton(root, "Restart");
                                                                view.continueButton =
                                                                    AddButton(root, "Continue");
                                                            });
    // Nothing to wire: the notice is closed by a tap on the view itself.
    RegisterView<UI::Windows::NoAdsWindowView>("NoAds", [](auto&, auto&) {});
}

std::shared_ptr<UI::Windows::WindowsViewContainer> Views()
{
    using UI::Windows::WindowsViewContainer;
    auto views = std::make_shared<WindowsViewContainer>();
    views->appViews = {WindowsViewContainer::Of<UI::MainScreen::MainScreenWindowView>("Main"),
                       WindowsViewContainer::Of<UI::GameScreen::GameScreenWindowView>("Game"),
                       WindowsViewContainer::Of<Windows::VictoryWindow::VictoryWindowView>("Victory"),
                       WindowsViewContainer::Of<Windows::RestartWindow::RestartWindowView>("Restart"),
                       WindowsViewContainer::Of<UI::Windows::NoAdsWindowView>("NoAds")};
    return views;
}

// Calls the handler directly, with no hit test in between, so a covered or hidden window can be
// clicked as well. Buttons and whole window views both go through here; a click on a view is the
// tap outside its buttons.
void Click(Engine::UI::IPointerClickHandler& target)
{
    Engine::UI::PointerEventData eventData;
    target.OnPointerClick(eventData);
}

// The Ui scene's windows over the real stack, commands and controllers, with the ads service on a
// network the test drives and the level recording what the screens ask of it.
class ScreenFlowTest : public testing::Test, protected SdkTests::SdkFixture
{
public:
    ScreenFlowTest()
    {
        RegisterViews();
        // The analytics and the profile are both built on this data, so its parts are registered
        // before anything is shown or paid.
        data_.RegisterSaveable(std::make_unique<Core::Data::AnalyticsData>())
            .RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserInventory>())
            .RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserData>());
        // A plain claim is worth 50 coins, one multiplied by a paid ad 50 x 3 = 150.
        reward_.RewardData = {"coins", 50};
        reward_.Multiplier = 3;
        ads_.Initialize();

        Installers::SignalInstaller::Install(container_);
        container_.Bind<Game::Settings::GameStatesDataConfiguration>().FromInstance(states_);
        container_.Bind<Game::Settings::ShoeSkinConfiguration>().FromInstance(skins_);
        container_.Bind<Game::Units::ShoeFactory>().AsSingle();
        container_.Bind<Game::Input::GameInputController>().AsSingle();
        // One recorder serves every screen, so calls from different windows land in one list and
        // their order can be compared.
        container_.Bind<LevelController>().To<RecordingLevel>().AsSingle();
        // The windows see this very object: a test that changes reward_ later finds the new count
        // on the label at the next show.
        container_.Bind<Game::Settings::LevelReward>().FromInstance(reward_);
        container_.Bind<QuorvelCommon::UserProfile::BaseUserProfileModel>().FromInstance(profile_);
        container_.Bind<Ads::AdsService>().FromInstance(ads_);
        container_.Bind<Ads::AdsAvailableService>().AsSingle();
        container_.Bind<Core::Messaging::SupportMessenger>().FromInstance(messenger_);
        container_.Bind<UI::MainScreen::MainScreenWindowModel>().AsSingle();
        container_.Bind<UI::GameScreen::GameScreenWindowModel>().AsSingle();
        container_.Bind<Windows::VictoryWindow::VictoryWindowModel>().AsSingle();
        container_.Bind<Windows::RestartWindow::RestartWindowModel>().AsSingle();
        UI::Windows::WindowsSystemInstaller installer;
        // Both fields are filled before InstallBindings, which uses them to set up the windows.
        installer.windowsViewContainer = Views();
        installer.viewsRoot = Engine::SceneObject::CreateUi("Views")->GetRectTransform();
        installer.InstallBindings(container_);

        windows_ = container_.Resolve<WindowsController>();
        // The cast reaches the recorder behind the interface. AsSingle makes it the instance the
        // screens call, and the container keeps it alive, so a bare pointer is enough.
        level_ = dynamic_cast<RecordingLevel*>(container_.Resolve<LevelController>().get());
        // The first show of the main screen calls the level's Init, so the call list of a test
        // starts with "Init" unless it is cleared.
        windows_->ShowWindow<MainScreenWindowController>();
    }
    ~ScreenFlowTest() override
    {
        // The windows go first, while the container and the services they use still exist; members
        // are destroyed only after this body. The templates are registered globally and would
        // otherwise stay for the next test.
        windows_->Dispose();
        Engine::Resources::ClearTemplates();
    }

    // Searches from the bottom of the stack by dynamic type. A window that is not open throws,
    // which fails the test with a message instead of following a null pointer.
    template <class T> T& Window() const
    {
        for (UI::Windows::IWindowController* window : windows_->OpenedWindows())
            if (auto* typed = dynamic_cast<T*>(window))
                return *typed;
        throw std::logic_error("the window is not on the stack");
    }
    // The stack, bottom first, by window.
    std::string Stack() const
    {
        std::string names;
        for (UI::Windows::IWindowController* window : windows_->OpenedWindows())
        {
            if (!names.empty())
                names += ' ';
            // The first cast that succeeds gives the name, so a victory window with the game
            // screen above it reads "victory game". A "?" means a window type this list does not
            // know.
            names += dynamic_cast<MainScreenWindowController*>(window)   ? "main"
                     : dynamic_cast<GameScreenWindowController*>(window) ? "game"
                     : dynamic_cast<VictoryWindowController*>(window)    ? "victory"
                     : dynamic_cast<RestartWindowController*>(window)    ? "restart"
                     : dynamic_cast<NoAdsWindowController*>(window)      ? "no-ads"
                                                                         : "?";
        }
        return names;
    }
    double Coins() const { return profile_.GetCurrencyCount("coins"); }
    // Runs frames of 0.05 s until the time is used up: one second is about 20 frames.
    void Seconds(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 0.05f)
            runtime_.Step(0.05f);
    }
    // Play, then the game screen's victory or lose button; the level's calls start from there.
    void Play() { Click(*Window<MainScreenWindowController>().WindowView().playButton); }
    // Takes the same way as a player, which leaves the victory window alone on the stack. The
    // calls made on the way are dropped, so a test sees only what the victory window sets off.
    void ToVictory()
    {
        Play();
        Click(*Window<GameScreenWindowController>().WindowView().victoryButton);
        level_->calls.clear();
    }
    void ToRestart()
    {
        Play();
        Click(*Window<GameScreenWindowController>().WindowView().looseButton);
        level_->calls.clear();
    }
    // Only the main screen open again, for the next case of a table.
    void Reset()
    {
        // Empties the whole stack, whatever the last case left on it, then opens the main screen
        // afresh. Coins are not reset, so table tests compare a difference and not the balance.
        while (windows_->Top())
            windows_->HideModalWindow();
        windows_->ShowWindow<MainScreenWindowController>();
        adapter_.calls.clear();
        // A case may have switched the ads off.
        config_.rewardedEnabled = true;
        Seconds(1.0f);
    }
    // The network's answers to a rewarded show.
    void PayAd()
    {
        // The reward comes before the close; a close with no reward before it is an unpaid ad. The
        // outcome is read after 1.1 s of frames.
        adapter_.RewardedRewardedEvent.Raise();
        adapter_.RewardedCloseEvent.Raise();
        Seconds(1.1f);
    }
    void CloseAdUnpaid()
    {
        adapter_.RewardedCloseEvent.Raise();
        Seconds(1.1f);
    }
    // Unlike a close, a failed show is settled at once, so no frames are stepped.
    void FailAd() { adapter_.RewardedFailedEvent.Raise("509 : Show Fail - No ads to show"); }

    TestSupport::LogCapture log_;
    // Members are built in this order and destroyed in reverse. The data comes before the profile
    // and the analytics made from it, and the adapter and config before the ads service.
    QuorvelCommon::SaveSystem::DataContainer data_{folder_.Path().string()};
    QuorvelCommon::UserProfile::BaseUserProfileModel profile_{data_};
    Sdk::Analytics::AppsFlyer appsFlyer_;
    CobblerTests::RecordingNetwork analytics_;
    Analytics::GameAnalytics gameAnalytics_{analytics_, data_, appsFlyer_};
    CobblerTests::TestRemoteConfig config_;
    CobblerTests::FakeAdsAdapter adapter_;
    Ads::AdsService ads_{adapter_, config_, gameAnalytics_};
    QuorvelCommon::Common::Geolocation::GeolocationManager geolocation_{{"http://geo.example", 1000}};
    Core::Messaging::DesktopSupportMessenger messenger_{geolocation_, {"Cobbler", "help@example.com"}};
    Game::Settings::GameStatesDataConfiguration states_;
    Game::Settings::ShoeSkinConfiguration skins_;
    Game::Settings::LevelReward reward_;
    // Declared after the objects bound into it by instance, so it is destroyed before them.
    Engine::Di::DiContainer container_{"Ui"};
    std::shared_ptr<WindowsController> windows_;
    RecordingLevel* level_ = nullptr;
};

TEST_F(ScreenFlowTest, TheVictoryClaimPaysTheMultipliedRewardOnlyForAPaidAd)
{
    struct Case
    {
        const char* name;
        bool rewardedOn;
        // Null when no ad is shown; the checks that apply while an ad runs are then skipped.
        void (ScreenFlowTest::*answer)();
        // The gain of this row alone, since the balance carries over from row to row.
        double coins;
        const char* stack;
    };
    const Case cases[] = {
        {"a paid ad pays Count x Multiplier", true, &ScreenFlowTest::PayAd, 150.0, "victory game"},
        {"an ad closed unpaid pays nothing", true, &ScreenFlowTest::CloseAdUnpaid, 0.0, "victory"},
        {"a failed ad pays nothing", true, &ScreenFlowTest::FailAd, 0.0, "victory"},
        {"no ad at the placement pays nothing", false, nullptr, 0.0, "victory"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ToVictory();
        // Switched only once the window is open, so the ad is found missing at the click and not
        // before.
        config_.rewardedEnabled = c.rewardedOn;
        const double before = Coins();
        // The reference stays good to the end of the row, because the victory window remains on
        // the stack in every outcome, even beneath the game screen.
        Engine::UI::Button& claim = *Window<VictoryWindowController>().WindowView().claimButton;
        Click(claim);
        if (c.answer)
        {
            EXPECT_FALSE(claim.IsInteractable());
            // Neither a second claim nor a tap outside counts while the ad runs.
            Click(claim);
            Click(Window<VictoryWindowController>().WindowView());
            EXPECT_EQ(std::count(adapter_.calls.begin(), adapter_.calls.end(), "ShowRewarded"), 1);
            EXPECT_EQ(Coins(), before);
            (this->*c.answer)();
        }
        // The button must come back after every outcome, or a player whose ad failed could not try
        // again.
        EXPECT_TRUE(claim.IsInteractable());
        EXPECT_EQ(Coins() - before, c.coins);
        EXPECT_EQ(Stack(), c.stack);
        // Only a paid claim opens the game screen, whose show starts the level; the other outcomes
        // leave the level alone.
        EXPECT_EQ(level_->calls,
                  c.coins > 0 ? std::vector<std::string>{"StartLevel"} : std::vector<std::string>{});

        Reset();
    }
}

TEST_F(ScreenFlowTest, ATapOutsidePaysTheCountAndTheVictoryWindowStaysBeneathTheGameScreen)
{
    ToVictory();
    EXPECT_EQ(Stack(), "victory");
    EXPECT_EQ(Window<VictoryWindowController>().WindowView().rewardLabel->GetText(), "50");
    EXPECT_EQ(Window<VictoryWindowController>().WindowView().multiplierLabel->GetText(), "x3");
    // This is a tap on the view, not on the claim button: it pays 50 without the multiplier and
    // opens the game screen above the victory window, which is not closed.
    Click(Window<VictoryWindowController>().WindowView());
    EXPECT_EQ(Coins(), 50.0);
    EXPECT_EQ(Stack(), "victory game");
    EXPECT_EQ(level_->calls, std::vector<std::string>{"StartLevel"});

    // When the shoe is done the game screen goes: the victory window's show runs again (with
    // fresh labels) before the main screen covers it.
    reward_.RewardData.Count = 70;
    container_.Resolve<LevelController>()->GameRestartedAction.Raise();
    EXPECT_EQ(Window<VictoryWindowController>().WindowView().rewardLabel->GetText(), "70");
    EXPECT_EQ(Stack(), "victory main");
    // Both windows stay on the stack, but after a second of frames only the main screen's object
    // is still active.
    Seconds(1.0f);
    EXPECT_FALSE(Window<VictoryWindowController>().WindowView().GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Window<MainScreenWindowController>().WindowView().GetSceneObject().IsActiveSelf());
}

TEST_F(ScreenFlowTest, EveryShowOfTheGameScreenStartsTheLevelAndTheEndOfAShoeReturnsToTheMainScreen)
{
    // This call comes from the main screen that the fixture opened.
    EXPECT_EQ(level_->calls, std::vector<std::string>{"Init"});
    Play();
    EXPECT_EQ(Stack(), "game");
    // Shown again because a window above it went.
    windows_->ShowModalWindow<NoAdsWindowController>();
    windows_->HideWindow();
    // The second StartLevel comes from the game screen being uncovered, not from a new press of
    // Play.
    EXPECT_EQ(level_->calls, (std::vector<std::string>{"Init", "StartLevel", "StartLevel"}));

    container_.Resolve<LevelController>()->GameRestartedAction.Raise();
    EXPECT_EQ(Stack(), "main");
    Seconds(1.0f);
    EXPECT_TRUE(Window<MainScreenWindowController>().WindowView().GetSceneObject().IsActiveSelf());
    // The next play starts the new shoe; the main screen initialised the level only once.
    Play();
    EXPECT_EQ(level_->calls, (std::vector<std::string>{"Init", "StartLevel", "StartLevel", "StartLevel"}));
}

TEST_F(ScreenFlowTest, TheRestartWindowRestartsOrContinuesAfterARewardedAd)
{
    struct Case
    {
        const char* name;
        // A std::function rather than a member pointer, because some actions capture a button
        // press and check the state halfway through.
        std::function<void(ScreenFlowTest&)> act;
        std::vector<std::string> calls;
        const char* stack;
    };
    // Makes an action from a pointer to a button field of the view. The window is looked up when
    // the action runs, since at this point no restart window is open.
    const auto press = [](auto member)
    {
        return [member](ScreenFlowTest& t)
        { Click(*(t.Window<RestartWindowController>().WindowView().*member)); };
    };
    const auto restartButton = press(&Windows::RestartWindow::RestartWindowView::restartButton);
    const auto continueButton = press(&Windows::RestartWindow::RestartWindowView::continueButton);
    // The order of the calls tells the two routes apart. A plain restart opens the game screen
    // first, so StartLevel precedes RestartLevelBalenciaga; after an ad the level is continued or
    // restarted first, and the game screen's StartLevel follows.
    const std::vector<Case> cases = {
        {"restart", restartButton, {"StartLevel", "RestartLevelBalenciaga"}, "game"},
        {"a tap on the window restarts",
         [](ScreenFlowTest& t) { Click(t.Window<RestartWindowController>().WindowView()); },
         {"StartLevel", "RestartLevelBalenciaga"},
         "game"},
        {"continue after a paid ad",
         [continueButton](ScreenFlowTest& t)
         {
             continueButton(t);
             // Until the network answers, an ad has been asked for and the level has not been
             // touched.
             EXPECT_EQ(t.adapter_.calls, std::vector<std::string>{"ShowRewarded"});
             EXPECT_TRUE(t.level_->calls.empty());
             t.PayAd();
         },
         {"ContinueLevel", "StartLevel"},
         "game"},
        {"continue after a failed ad restarts",
         [continueButton](ScreenFlowTest& t)
         {
             // A failed ad does not earn the continue, so the level is restarted, and the player
             // still returns to the game screen.
             continueButton(t);
             t.FailAd();
         },
         {"RestartLevelBalenciaga", "StartLevel"},
         "game"},
        {"continue without an ad opens the notice over the window",
         [continueButton](ScreenFlowTest& t)
         {
             // With no ad to offer, no show is requested, the level hears nothing and the restart
             // window stays open beneath the notice.
             t.config_.rewardedEnabled = false;
             continueButton(t);
             EXPECT_TRUE(t.adapter_.calls.empty());
         },
         {},
         "restart no-ads"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the level's calls, while Reset at the end clears the adapter's, so each row sees
        // only its own.
        ToRestart();
        c.act(*this);
        EXPECT_EQ(level_->calls, c.calls);
        EXPECT_EQ(Stack(), c.stack);
        Reset();
    }
}

TEST_F(ScreenFlowTest, ATapOnTheNoAdsNoticeReturnsToTheRestartWindowAsItWas)
{
    ToRestart();
    config_.rewardedEnabled = false;
    Click(*Window<RestartWindowController>().WindowView().continueButton);
    ASSERT_EQ(Stack(), "restart no-ads");
    // The view is kept by reference because Window() throws once the notice has left the stack,
    // while its object is still checked afterwards.
    auto& notice = Window<NoAdsWindowController>().WindowView();
    Click(notice);
    EXPECT_EQ(Stack(), "restart");
    Seconds(1.0f);
    EXPECT_FALSE(notice.GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Window<RestartWindowController>().WindowView().GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(level_->calls.empty());
    // The notice opens again on the next try.
    Click(*Window<RestartWindowController>().WindowView().continueButton);
    // The ads are still off, so the same press takes the same way.
    EXPECT_EQ(Stack(), "restart no-ads");
}
} // namespace

TEST_F(ScreenFlowTest, AfterAWonLevelTheRestartWindowsWayBackCoversTheVictoryWindowBeneath)
{
    ToVictory();
    Click(Window<VictoryWindowController>().WindowView());
    // Losing replaces the game screen only; the victory window already paid for stays at the
    // bottom.
    Click(*Window<GameScreenWindowController>().WindowView().looseButton);
    ASSERT_EQ(Stack(), "victory restart");
    // The balance after the plain claim, which a second payment would raise.
    const double paid = Coins();
    Click(*Window<RestartWindowController>().WindowView().restartButton);
    EXPECT_EQ(Stack(), "victory game");
    auto& victory = Window<VictoryWindowController>().WindowView();
    // Gives the victory window time to be switched off under the game screen.
    Seconds(1.0f);
    EXPECT_FALSE(victory.GetSceneObject().IsActiveSelf());
    // So a tap on the field cannot reach it and pay again.
    Click(victory);
    // Click bypasses any hit test, so the balance holds only if the hidden view ignores the tap.
    EXPECT_EQ(Coins(), paid);
}
