/*
 * Builds quest tasks in code, records what a notification banner was asked to show, and wires the
 * quest objects by hand over a temporary save folder. An event enters at the logger, which is
 * built on the two progress counters. The counters in turn are built on one shared notification
 * command and on a data provider for their kind of quest, so progress ends in the records and
 * notices end in the banner. The banner leaves its tasks unfinished, and a test decides when a
 * notice completes or fails.
 */
#pragma once

#include "Engine/Async/CompletionSource.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneObject.h"
#include "QuorvelCommon/Quest/Commads/ShowNotificationCommand.h"
#include "QuorvelCommon/Quest/Currency/CurrencyContentMapper.h"
#include "QuorvelCommon/Quest/Data/AchievementsData.h"
#include "QuorvelCommon/Quest/Data/DailyQuestData.h"
#include "QuorvelCommon/Quest/EventsLogger/EventsLogger.h"
#include "QuorvelCommon/Quest/Providers/AchievementDataProvider.h"
#include "QuorvelCommon/Quest/Providers/DailyQuestsDataProvider.h"
#include "QuorvelCommon/Quest/Quests/Config/AchievementsConfig.h"
#include "QuorvelCommon/Quest/Quests/Config/DailyQuestsConfig.h"
#include "QuorvelCommon/Quest/Ui/Common/QuestNotificationView.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/TempFolder.h"
#include "QuorvelCommon/UserProfile/BaseUserProfileModel.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuestTests
{

namespace Config = QuorvelCommon::Quest::Config;
namespace Data = QuorvelCommon::Quest::Data;
using QuorvelCommon::Quest::Ui::Common::NotificationType;

// A task made in code: one stage per target, a reward of `reward` coins per stage (or of the given type).
inline std::shared_ptr<Config::TaskData> Task(int id, Config::EventType type, std::vector<int> targets,
                                              std::vector<int> rewards = {}, bool rewrite = false,
                                              std::string currency = "coins")
{
    auto task = std::make_shared<Config::TaskData>();
    task->Id = id;
    task->MetaData = {"Task " + std::to_string(id), "Reach {0}"};
    task->TriggerData.EventType = type;
    task->TriggerData.Rewrite = rewrite;
    // One condition per target, in the order given: targets {2, 4} make two stages.
    for (int target : targets)
        task->ConditionData.push_back({target});
    // With no rewards given, the count is taken from the targets: {2, 4} gives rewards {10, 10}.
    // Rewards passed in are used as they are, so a caller that passes them has to match the number
    // of targets.
    if (rewards.empty())
        rewards.assign(targets.size(), 10);
    for (int amount : rewards)
        task->RewardData.push_back({currency, amount});
    return task;
}

// A banner that records what it was asked to show and completes when the test says so.
class FakeBanner : public QuorvelCommon::Quest::Ui::Common::QuestNotificationView
{
public:
    struct Shown
    {
        NotificationType type;
        int id;
        int stage;
    };
    std::vector<Shown> shown;
    // Sources of the notices still open, oldest first, so notices end in the order they were
    // shown.
    std::deque<Engine::Async::CompletionSource<void>> pending;

    Engine::Async::Task<void> Show(NotificationType type, const Config::TaskData& data,
                                   std::int32_t stage) override
    {
        // Keeps the id rather than a reference to the data, so the entry stays valid after the
        // task is gone.
        shown.push_back({type, data.Id, stage});
        // The source is queued unfinished; whoever awaits the task waits until Finish or Fail
        // takes this source.
        pending.emplace_back();
        return pending.back().GetTask();
    }
    void Finish() { Take().TrySetResult(); }
    void Fail() { Take().TrySetException(std::make_exception_ptr(std::runtime_error("no Appear state"))); }

private:
    // Needs at least one open notice, because front() on an empty deque is undefined. The source
    // leaves the queue before the caller completes it, so a continuation that calls Show again
    // finds the queue already up to date.
    Engine::Async::CompletionSource<void> Take()
    {
        auto source = pending.front();
        pending.pop_front();
        return source;
    }
};

// The module's plain objects over saves in a temporary folder, with a recording banner.
class QuestFixture
{
public:
    QuestFixture()
    {
        // The members are already constructed when this runs, so the profile and the providers are
        // given the container before it holds a record.
        data.RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserInventory>())
            .RegisterSaveable(std::make_unique<QuorvelCommon::UserProfile::UserData>())
            .RegisterSaveable(std::make_unique<Data::AchievementsData>())
            .RegisterSaveable(std::make_unique<Data::DailyQuestData>());
    }

    Data::DailyQuestData& Daily() { return data.GetData<Data::DailyQuestData>(); }
    Data::AchievementsData& Achievements() { return data.GetData<Data::AchievementsData>(); }
    int Coins() const { return static_cast<int>(profile.GetCurrencyCount("coins")); }

    // Order matters: members are built top to bottom and later ones take references to earlier
    // ones, as folder, data, profile and the mappers do. The runtime comes first because the
    // banner's initialiser creates a scene object, and it is destroyed last.
    Engine::Runtime runtime;
    QuorvelCommonTests::TempFolder folder;
    QuorvelCommon::SaveSystem::DataContainer data{folder.Path()};
    QuorvelCommon::UserProfile::BaseUserProfileModel profile{data};
    QuorvelCommon::Quest::Currency::GoldCurrencyMapper gold{profile};
    QuorvelCommon::Quest::Currency::KeysCurrencyMapper keys{profile};
    QuorvelCommon::Quest::Currency::CurrencyMappersContainer mappers{gold, keys};
    QuorvelCommon::Quest::Currency::CurrencyContentMapper content{mappers};
    FakeBanner& banner = Engine::SceneObject::Create("Banner")->AddComponent<FakeBanner>();
    QuorvelCommon::Quest::Commads::ShowNotificationCommand notification{banner};
    Config::AchievementsConfig achievementsConfig;
    Config::DailyQuestsConfig dailyConfig;
    QuorvelCommon::Quest::Providers::AchievementDataProvider achievementData{data};
    QuorvelCommon::Quest::Providers::DailyQuestsDataProvider dailyData{data, dailyConfig};
    QuorvelCommon::Quest::Progress::AchievementProgressCounter achievementCounter{notification,
                                                                                  achievementData};
    QuorvelCommon::Quest::Progress::DailyQuestProgressCounter dailyCounter{notification, dailyData};
    QuorvelCommon::Quest::EventsLogger::EventsLogger logger{dailyCounter, achievementCounter,
                                                            achievementsConfig, dailyConfig};
};

} // namespace QuestTests
