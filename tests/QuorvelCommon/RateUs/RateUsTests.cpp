/*
 * Checks the rating prompt from the request to the stored mark. A request goes to the service,
 * which compares the provider's number with the threshold in the config and shows the popup; the
 * star and rate buttons then decide whether the record is marked as rated and the store address
 * opened. The fixture builds the popup once, while installing is a separate step that a test can
 * repeat over the same folder to act as a restart. The provider and the store opener belong to the
 * fixture, so a test can set the first and read back the second.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/DeferredLifecycle.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/UI/BuiltinSprites.h"
#include "QuorvelCommon/RateUs/Installer/RateSettingsInstaller.h"
#include "QuorvelCommon/RateUs/Installer/RateUsInstaller.h"
#include "QuorvelCommon/RateUs/IosRateUs.h"
#include "QuorvelCommon/RateUs/RateUsData.h"
#include "QuorvelCommon/RateUs/RateUsService.h"
#include "QuorvelCommon/RateUs/UI/RateUsPopupController.h"
#include "QuorvelCommon/RateUs/UI/RateUsPopupView.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace Di = Engine::Di;
using QuorvelCommon::RateUs::IRateConditionalProvider;
using QuorvelCommon::RateUs::RateUsConfig;
using QuorvelCommon::RateUs::RateUsData;
using QuorvelCommon::RateUs::RateUsService;
using QuorvelCommon::RateUs::UI::RateUsPopupView;
using QuorvelCommon::SaveSystem::DataContainer;

// Supplies the number compared with the threshold and counts how often it was asked for. The
// counter is mutable because the interface method is const.
struct Progress : IRateConditionalProvider
{
    int GetConditionalValue() const override
    {
        ++asked;
        return value;
    }
    int value = 0;
    mutable int asked = 0;
};

// The module installed as a scene would: a popup with five stars in the hierarchy, the saves in a
// temporary folder, the store opener recorded.
class RateUsTest : public testing::Test
{
protected:
    RateUsTest()
    {
        Engine::Application::SetUrlOpener([this](const std::string& url) { opened_.push_back(url); });
        BuildPopup();
        Install();
    }
    // The opener is global and holds a pointer to this fixture, or to locals of a test that
    // replaced it, so it must not stay set after the test.
    ~RateUsTest() override { Engine::Application::SetUrlOpener(nullptr); }

    void BuildPopup()
    {
        // As a scene builder does: the references are set before the popup wakes.
        Engine::DeferredLifecycle defer;
        Engine::SceneObject* popup = Engine::SceneObject::CreateUi("Popup");
        view_ = &popup->AddComponent<RateUsPopupView>();
        // Image and button are added in the same pass, so one index means the same star in both
        // lists: index 4 is the fifth star.
        for (int i = 0; i < 5; ++i)
        {
            Engine::SceneObject* star = Engine::SceneObject::CreateUi("Star", &popup->GetTransform());
            view_->starsImage.emplace_back(&star->AddComponent<Engine::UI::Image>());
            view_->starsButton.emplace_back(&star->AddComponent<Engine::UI::Button>());
        }
        view_->rateButton = &Engine::SceneObject::CreateUi("Rate", &popup->GetTransform())
                                 ->AddComponent<Engine::UI::Button>();
        view_->laterButton = &Engine::SceneObject::CreateUi("Later", &popup->GetTransform())
                                  ->AddComponent<Engine::UI::Button>();
        view_->fullStarSprite = Engine::UI::BuiltinSprites::Get("star");
        view_->unfullStarSprite = Engine::UI::BuiltinSprites::Get("star_outline");
        // The popup starts hidden, so a later visible state can only come from the service.
        popup->SetActive(false);
    }

    // Kept apart from BuildPopup so that a test can throw the container away and install again
    // over the same folder and popup.
    void Install()
    {
        container_ = std::make_unique<Di::DiContainer>("RateUs");
        container_->Bind<DataContainer>().FromInstance(std::make_shared<DataContainer>(folder_.Path()));
        // The config has to be filled before it is bound below. Here the prompt is due from a
        // value of 3.
        config_.Value = 3;
        config_.RateUrl = "https://store.example/app";
        container_->Bind<RateUsConfig>().FromInstance(config_);
        // Tests change the value after Install and the service sees it, so the container has to
        // work with this very object and not with a copy.
        container_->Bind<IRateConditionalProvider>().FromInstance(progress_);
        QuorvelCommon::RateUs::Installer::RateUsInstaller::Install(*container_);
        container_->Start();
        service_ = container_->Resolve<RateUsService>();
    }

    bool WasRated() { return container_->Resolve<DataContainer>()->GetData<RateUsData>().WasRated(); }
    bool PopupShown() const { return view_->GetSceneObject().IsActiveSelf(); }
    void Click(const Engine::Ref<Engine::UI::Button>& button) { button.Get()->OnClick.Raise(); }
    // Counts the stars by the sprite they draw, so it tests what the player sees and not the
    // rating the view keeps.
    int FullStars() const
    {
        int full = 0;
        for (const auto& image : view_->starsImage)
            full += image.Get()->sprite == view_->fullStarSprite ? 1 : 0;
        return full;
    }

    Engine::Runtime runtime_;
    QuorvelCommonTests::TempFolder folder_;
    RateUsPopupView* view_ = nullptr;
    RateUsConfig config_;
    Progress progress_;
    // Declared after the folder, the config and the provider, so it is destroyed before them.
    std::unique_ptr<Di::DiContainer> container_;
    std::shared_ptr<RateUsService> service_;
    std::vector<std::string> opened_;
};

TEST_F(RateUsTest, InstallingCreatesTheRecordFileInTheCommonForm)
{
    // The file exists although nothing called Save: registering the record during Install wrote
    // it.
    const auto saves = container_->Resolve<DataContainer>()->SaveLocation();
    EXPECT_EQ(QuorvelCommonTests::ReadFile(saves / "RateUsData.sav"),
              QuorvelCommonTests::Golden("RateUsData.default.sav"));
}

TEST_F(RateUsTest, ThePromptShowsOnceTheProgressReachesTheThreshold)
{
    struct Case
    {
        int value;
        bool shows;
    };
    // The threshold is 3, so 2 stays hidden while 3 itself already shows the popup.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{4, true}})
    {
        progress_.value = c.value;
        service_->ShowRateWindow();
        EXPECT_EQ(PopupShown(), c.shows) << c.value;
        // Raised even in the case where the popup never opened; it must simply stay closed.
        Click(view_->laterButton);
        EXPECT_FALSE(PopupShown());
    }
    EXPECT_FALSE(WasRated()) << "later stores nothing";
}

TEST_F(RateUsTest, StarsFillUpToTheTappedOneAndOnlyFourOrMoreCountAsARating)
{
    progress_.value = 3;
    service_->ShowRateWindow();
    EXPECT_EQ(FullStars(), 0) << "all empty the first time";
    // Confirming without a star closes nothing in the record: the rating is 0, and the prompt may
    // come again.
    Click(view_->rateButton);
    EXPECT_FALSE(WasRated()) << "no star chosen";

    service_->ShowRateWindow();
    // Index 4 sets five stars and index 1 then lowers them to two, so a later tap also empties
    // stars. The rating is the index plus one.
    Click(view_->starsButton[4]);
    Click(view_->starsButton[1]);
    EXPECT_EQ(FullStars(), 2);
    EXPECT_EQ(view_->CurrentRate(), 2);
    // Index 2 makes three stars, which is too few to mark the record or open the store.
    Click(view_->starsButton[2]);
    Click(view_->rateButton);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(WasRated()) << "three stars";
    EXPECT_TRUE(opened_.empty());

    service_->ShowRateWindow();
    EXPECT_TRUE(PopupShown()) << "a low rating lets the prompt come again, stars as last set";
    EXPECT_EQ(FullStars(), 3);
    Click(view_->starsButton[4]);
    bool ratedWhenOpened = false;
    // Replaces the recording opener with one that also notes whether the record was already marked
    // at the moment the address is opened. Checking after the click could not tell the order of
    // the two.
    Engine::Application::SetUrlOpener(
        [&](const std::string& url)
        {
            ratedWhenOpened = WasRated();
            opened_.push_back(url);
        });
    Click(view_->rateButton);
    EXPECT_TRUE(ratedWhenOpened) << "rated before the store opens";
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://store.example/app"}));
    EXPECT_FALSE(PopupShown());

    // Set back to 0 so that the count covers the next request only.
    progress_.asked = 0;
    service_->ShowRateWindow();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(progress_.asked, 0) << "the provider is not asked once rated";
}

TEST_F(RateUsTest, TheRatedMarkSurvivesASaveAndARestart)
{
    progress_.value = 10;
    service_->ShowRateWindow();
    Click(view_->starsButton[4]);
    Click(view_->rateButton);
    // Brings the mark to disk before the container is dropped.
    container_->Resolve<DataContainer>()->Save();
    // The service is released before the container, since this shared pointer would otherwise keep
    // the old service alive into the second run.
    container_->Dispose();
    service_.reset();
    container_.reset();

    Install();
    EXPECT_TRUE(WasRated());
    service_->ShowRateWindow();
    // The provider still gives 10, well over the threshold of 3, so only the loaded mark can keep
    // the popup closed.
    EXPECT_FALSE(PopupShown());
}

// Needs no container or popup: the callback runs inside MarkRated, so the count is already 1 when
// the call returns.
TEST(IosRateUs, AskingCountsAsRatedAtOnce)
{
    QuorvelCommon::RateUs::IosRateUs ios;
    int rated = 0;
    ios.OnRateApp.Add([&rated] { ++rated; });
    ios.MarkRated();
    EXPECT_EQ(rated, 1);
}

} // namespace
