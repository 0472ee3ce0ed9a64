/*
 * Drives the installed quest module the way a running game would, with logged events, button
 * clicks and frame steps, and checks the windows, the coins and the save files. The fixture first
 * builds a scene in code, then installs the module into a container, injects the scene roots and
 * runs one frame, so a test begins with the daily quests already drawn. The configs and the clock
 * are set to small fixed numbers, from which the expected coins and times follow. Building the
 * scene has to come before installing, because injection walks the list of roots that building
 * fills.
 */
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/DeferredLifecycle.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Di/DiContainer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "QuorvelCommon/Quest/Data/AchievementsData.h"
#include "QuorvelCommon/Quest/Data/DailyQuestData.h"
#include "QuorvelCommon/Quest/EventsLogger/IEventsLogger.h"
#include "QuorvelCommon/Quest/Example/ExampleQuestContoller.h"
#include "QuorvelCommon/Quest/Installers/QuestModuleInstaller.h"
#include "QuorvelCommon/Quest/QuestFixture.h"
#include "QuorvelCommon/Quest/Quests/Ui/DailyQuestWindow.h"
#include "QuorvelCommon/Quest/Services/IService.h"
#include "QuorvelCommon/Quest/Services/QuestClock.h"
#include "QuorvelCommon/Quest/Ui/AchievementsUi/AchievementsWindow.h"
#include "QuorvelCommon/UserProfile/Installers/UserProfileInstaller.h"
#include "QuorvelCommon/Utils/RandomSource.h"

#include <gtest/gtest.h>

namespace
{
using namespace QuestTests;
using Config::EventType;
using Engine::SceneObject;
using QuorvelCommon::Quest::Ui::AchievementsUi::AchievementItem;
using QuorvelCommon::Quest::Ui::AchievementsUi::AchievementsWindow;
using QuorvelCommon::Quest::Ui::DailyQuest::DailyQuestItem;
using QuorvelCommon::Quest::Ui::DailyQuest::DailyQuestWindow;
using QuorvelCommon::Quest::Ui::DailyQuest::ExtraRewardContainer;

std::shared_ptr<Engine::AnimatorController> QuickController()
{
    auto controller = std::make_shared<Engine::AnimatorController>("Window");
    for (const char* state : {"Empty", "Appear", "Disappear"})
    {
        auto clip = std::make_shared<Engine::AnimationClip>(state);
        clip->SetLength(0.05f);
        controller->AddState(state, clip);
    }
    return controller;
}

Engine::UI::Button& ChildButton(SceneObject& parent, const char* name)
{
    return SceneObject::CreateUi(name, &parent.GetTransform())->AddComponent<Engine::UI::Button>();
}

void RegisterRows()
{
    // The builder makes a new row under the given parent on every call and sets the button
    // references itself, as a prefab would carry them.
    Engine::Resources::RegisterTemplate("DailyItem",
                                        [](Engine::Transform* parent)
                                        {
                                            SceneObject* row = SceneObject::CreateUi("DailyItem", parent);
                                            auto& item = row->AddComponent<DailyQuestItem>();
                                            item._claimButton = &ChildButton(*row, "Claim");
                                            item._disableClaimButton = &ChildButton(*row, "Locked");
                                            return row;
                                        });
    Engine::Resources::RegisterTemplate(
        "AchievementItem",
        [](Engine::Transform* parent)
        {
            SceneObject* row = SceneObject::CreateUi("AchievementItem", parent);
            auto& item = row->AddComponent<AchievementItem>();
            item._claimButton = &ChildButton(*row, "Claim");
            item._description =
                &SceneObject::CreateUi("Text", &row->GetTransform())->AddComponent<Engine::UI::Text>();
            return row;
        });
}

// The module installed over a scene as a host builds it: both windows, the banner, the example
// controller and the row templates, with the saves in a temporary folder.
class QuestModuleTest : public testing::Test
{
protected:
    QuestModuleTest()
    {
        RegisterRows();
        // Task 1 has stages at 2 and 4 paying 10 and 20 coins. Task 2 counts finished
        // achievements, so claiming the last stage of task 1 is what moves it.
        achievements_->TasksData = {Task(1, EventType::TestType, {2, 4}, {10, 20}),
                                    Task(2, EventType::CompleteAchievement, {1}, {5})};
        // With the clock at 5000 this puts the next refresh at 5600.
        daily_->RefreshInterval = 600;
        // The tests expect three active quests from these three tasks, so 11, 12 and 13 are drawn
        // whatever their order. A TestType event of value 2 finishes 11 (target 1) and 12 (target
        // 2), while 13 needs TestType1.
        daily_->Categories = {{3,
                               {{2, Task(11, EventType::TestType, {1})},
                                {1, Task(12, EventType::TestType, {2})},
                                {1, Task(13, EventType::TestType1, {1})}}}};
        daily_->ExtraReward = {{"coins", 100}};
        BuildScene();
        Install();
    }

    void BuildScene()
    {
        // Holds back the waking of the components until this method returns, so the references
        // assigned after AddComponent are in place by then.
        Engine::DeferredLifecycle defer;
        roots_.push_back(SceneObject::Create("ObjectPool"));
        // Builds the parts both windows share. The window class is deduced from the pointer passed
        // in, so one lambda serves both types; it fills that pointer and returns the holder, to
        // which the caller adds the rest.
        auto window = [this](const char* name, auto*& component)
        {
            SceneObject* holder = SceneObject::CreateUi(name);
            roots_.push_back(holder);
            SceneObject* root = SceneObject::CreateUi("Root", &holder->GetTransform());
            using Window = std::remove_pointer_t<std::remove_reference_t<decltype(component)>>;
            component = &holder->AddComponent<Window>();
            component->Root = &root->GetTransform();
            component->Animator = &root->AddComponent<Engine::Animator>(QuickController());
            auto& list = root->AddComponent<Engine::UI::ScrollRect>();
            list.SetContent(SceneObject::CreateUi("Content", &root->GetTransform())->GetRectTransform());
            // Only Root is hidden, so the window starts closed while the holder with the window
            // component stays active.
            root->SetActive(false);
            return holder;
        };
        SceneObject* dailyHolder = window("Daily", dailyWindow_);
        // The lambda put the scroll rect on Root but returns only the holder, so the list is
        // fetched from Root here.
        dailyWindow_->_tasksRect =
            dailyWindow_->Root.Get()->GetSceneObject().GetComponent<Engine::UI::ScrollRect>();
        dailyWindow_->_backButton = &ChildButton(*dailyHolder, "Back");
        extra_ = &SceneObject::CreateUi("Extra", &dailyHolder->GetTransform())
                      ->AddComponent<ExtraRewardContainer>();
        extra_->_claimExtraButton = &ChildButton(extra_->GetSceneObject(), "Claim");
        dailyWindow_->_extraRewardContainer = extra_;
        SceneObject* achievementsHolder = window("Achievements", achievementsWindow_);
        achievementsWindow_->_achievementsRect =
            achievementsWindow_->Root.Get()->GetSceneObject().GetComponent<Engine::UI::ScrollRect>();
        achievementsWindow_->_backButton = &ChildButton(*achievementsHolder, "Back");
        roots_.push_back(SceneObject::Create("Banner"));
        banner_ = &roots_.back()->AddComponent<FakeBanner>();
        roots_.push_back(SceneObject::Create("Example"));
        roots_.back()->AddComponent<QuorvelCommon::Quest::Example::ExampleQuestContoller>();
    }

    // The saves, the profile, the configs and the random source are bound before the quest
    // installer runs, and the scene is injected before the container starts, so the components
    // have their dependencies by then.
    void Install()
    {
        container_ = std::make_unique<Engine::Di::DiContainer>("Quest");
        container_->Bind<QuorvelCommon::SaveSystem::DataContainer>().FromInstance(
            std::make_shared<QuorvelCommon::SaveSystem::DataContainer>(folder_.Path()));
        QuorvelCommon::UserProfile::Installers::UserProfileInstaller::Install(*container_);
        // Binds the same config object the fixture holds, already filled by the constructor.
        container_->Bind<Config::AchievementsConfig>().FromInstance(achievements_);
        container_->Bind<Config::DailyQuestsConfig>().FromInstance(daily_);
        // A fixed seed makes the draw repeat from run to run.
        container_->Bind<QuorvelCommon::Utils::RandomSource>().FromInstance(
            std::make_shared<QuorvelCommon::Utils::RandomSource>(1));
        QuorvelCommon::Quest::Installers::QuestModuleInstaller::Install(*container_);
        for (SceneObject* root : roots_)
            container_->InjectGameObject(*root);
        container_->Start();
        // Has to come before the first Step, because the first tick draws the quests and stamps
        // the refresh time from this clock: 5000 + 600 = 5600.
        container_->Resolve<QuorvelCommon::Quest::Services::QuestClock>()->Set(5000);
        Step(1); // the example controller starts both services; the first tick draws
    }

    QuorvelCommon::SaveSystem::DataContainer& Saves()
    {
        return *container_->Resolve<QuorvelCommon::SaveSystem::DataContainer>();
    }
    Data::DailyQuestData& Daily() { return Saves().GetData<Data::DailyQuestData>(); }
    int Coins()
    {
        return static_cast<int>(
            container_->Resolve<QuorvelCommon::UserProfile::BaseUserProfileModel>()->GetCurrencyCount(
                "coins"));
    }
    // Looks at the button's own flag only; a hidden parent does not make this false.
    bool Shown(const Engine::Ref<Engine::UI::Button>& button)
    {
        return button.Get()->GetSceneObject().IsActiveSelf();
    }
    // A frame advances the runtime by 0.016 s and then ticks the container, so Step(10) covers
    // 0.16 s.
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            runtime_.Step(0.016f);
            container_->Tick(); // a scene's context would tick its container
        }
    }

    // Declared first and so destroyed last, after the container and the save folder.
    Engine::Runtime runtime_;
    QuorvelCommonTests::TempFolder folder_;
    std::shared_ptr<Config::AchievementsConfig> achievements_ =
        std::make_shared<Config::AchievementsConfig>();
    std::shared_ptr<Config::DailyQuestsConfig> daily_ = std::make_shared<Config::DailyQuestsConfig>();
    DailyQuestWindow* dailyWindow_ = nullptr;
    AchievementsWindow* achievementsWindow_ = nullptr;
    ExtraRewardContainer* extra_ = nullptr;
    FakeBanner* banner_ = nullptr;
    // Non-owning pointers to the top-level objects. Install injects just what is listed here, so a
    // new root with injected components must be added.
    std::vector<SceneObject*> roots_;
    std::unique_ptr<Engine::Di::DiContainer> container_;
};

TEST_F(QuestModuleTest, InstallingWritesBothRecordsAndAnotherRunLeavesThemByteIdentical)
{
    const auto saves = Saves().SaveLocation();
    // 5000 on the clock plus the interval of 600.
    EXPECT_EQ(Daily().RefreshTime, 5600);
    EXPECT_EQ(Daily().ActiveQuests.Count(), 3u);
    // Brings the files up to date with memory, so the bytes read next include the drawn quests.
    Saves().Save();
    const std::string achievements = QuorvelCommonTests::ReadFile(saves / "AchievementsData.sav");
    const std::string daily = QuorvelCommonTests::ReadFile(saves / "DailyQuestData.sav");
    // A result of 0 from rfind with start 0 means the text begins with this. The type name in the
    // file differs from the C++ namespace, so moving the class must not change it.
    EXPECT_EQ(achievements.rfind(
                  "{\n  \"$type\": \"QuorvelCommon.Quest.Scripts.Data.AchievementsData, QuorvelCommon\"", 0),
              0u);

    // A second container over the same folder loads the two files and writes them back unchanged.
    // It registers just the two quest records, as no other file is compared.
    QuorvelCommon::SaveSystem::DataContainer again(folder_.Path());
    again.RegisterSaveable(std::make_unique<Data::AchievementsData>())
        .RegisterSaveable(std::make_unique<Data::DailyQuestData>());
    again.Save();
    EXPECT_EQ(QuorvelCommonTests::ReadFile(saves / "AchievementsData.sav"), achievements);
    EXPECT_EQ(QuorvelCommonTests::ReadFile(saves / "DailyQuestData.sav"), daily);
}

TEST_F(QuestModuleTest, TheDailyWindowDrawsEachQuestOnceAndUnlocksTheBonusWhenAllAreDone)
{
    auto logger = container_->Resolve<QuorvelCommon::Quest::EventsLogger::IEventsLogger>();
    auto service = container_->Resolve<QuorvelCommon::Quest::Services::IDailyQuestService>();
    logger->LogEventWithValue(EventType::TestType, 2); // 11 and 12 done, 13 not
    service->ShowWindow();
    service->ShowWindow(); // again while open: the rows are replaced, not added
    Step(2);
    ASSERT_EQ(dailyWindow_->Items().size(), 3u);
    // The child count is checked besides Items(), since rows left behind by the first ShowWindow
    // would show up only in the hierarchy.
    EXPECT_EQ(dailyWindow_->_tasksRect.Get()->Content()->GetTransform().ChildCount(), 3);
    EXPECT_TRUE(dailyWindow_->IsOpened());
    EXPECT_FALSE(Shown(extra_->_claimExtraButton)) << "2 of 3";

    // The row is found by quest id, because the draw decides the order of the rows.
    DailyQuestItem* first = nullptr;
    for (const auto& item : dailyWindow_->Items())
        if (item.Get()->ItemData().QuestId == 11)
            first = item.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shown(first->_claimButton));
    first->_claimButton.Get()->OnClick.Raise();
    // Task 11 was made without rewards, so it pays the default of 10.
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(Shown(first->_claimButton));

    // Finishes 13, the last open quest. The window is shown again so that the bonus button is
    // drawn from the new progress.
    logger->LogEvent(EventType::TestType1);
    service->ShowWindow();
    EXPECT_TRUE(Shown(extra_->_claimExtraButton));
    extra_->_claimExtraButton.Get()->OnClick.Raise();
    // 10 + 100 = 110. Quests 12 and 13 are done but their rewards are unclaimed, so the bonus
    // depends on finishing the quests and not on collecting them.
    EXPECT_EQ(Coins(), 110);
    EXPECT_FALSE(Shown(extra_->_claimExtraButton));

    // A refresh while open redraws the window in place.
    container_->Resolve<QuorvelCommon::Quest::Services::QuestClock>()->Advance(600);
    // The clock now stands at 5600, exactly the refresh time, so reaching that time already counts
    // as due. The tick in this frame does the refresh.
    Step(1);
    EXPECT_EQ(dailyWindow_->Items().size(), 3u);
    // The new set of quests starts with the bonus unclaimed, and its button is hidden again
    // because nothing is done yet.
    EXPECT_FALSE(Daily().GettingExtraReward);
    EXPECT_FALSE(Shown(extra_->_claimExtraButton));

    dailyWindow_->_backButton.Get()->OnClick.Raise();
    // The window counts as closed from the click itself. The rows and Root are checked after ten
    // frames, 0.16 s, which outlast the 0.05 s Disappear clip.
    EXPECT_FALSE(dailyWindow_->IsOpened());
    Step(10);
    EXPECT_TRUE(dailyWindow_->Items().empty());
    EXPECT_FALSE(dailyWindow_->Root.Get()->GetSceneObject().IsActiveSelf());
}

TEST_F(QuestModuleTest, ClaimingTheLastStageShowsCompletedAndLogsCompleteAchievementOnce)
{
    auto logger = container_->Resolve<QuorvelCommon::Quest::EventsLogger::IEventsLogger>();
    auto service = container_->Resolve<QuorvelCommon::Quest::Services::IAchievementsService>();
    // Reaches the first target of task 1, which is 2.
    logger->LogEventWithValue(EventType::TestType, 2);
    service->ShowWindow();
    service->ShowWindow();
    ASSERT_EQ(achievementsWindow_->Items().size(), 2u);
    // Rows are taken by position here: the first one belongs to task 1, the first in the config.
    AchievementItem* row = achievementsWindow_->Items()[0].Get();
    row->_claimButton.Get()->OnClick.Raise();
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(Shown(row->_claimButton)) << "stage 2 counts from 0";
    // The 2 logged before the claim no longer counts, so the second stage needs the full 4.
    logger->LogEventWithValue(EventType::TestType, 4);
    service->ShowWindow();
    // ShowWindow replaces the rows, so the old pointer must not be used after it.
    row = achievementsWindow_->Items()[0].Get();
    row->_claimButton.Get()->OnClick.Raise();
    // 10 + 20 = 30; the 5 coins of task 2 are not claimed and so not included.
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(row->_description.Get()->GetText(), "Completed");
    EXPECT_FALSE(Shown(row->_claimButton));
    const auto& entries = Saves().GetData<Data::AchievementsData>().Achievements();
    // Looked up by task id 2, not by position. A value of 2 would mean that claiming the first
    // stage had logged an event as well.
    EXPECT_EQ(entries.At(2).Value, 1) << "CompleteAchievement logged once";
}

} // namespace
