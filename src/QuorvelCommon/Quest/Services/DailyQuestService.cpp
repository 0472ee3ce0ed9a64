/*
 * Replaces the saved daily quests when their period ends and turns the saved record into window
 * data. Initialize hooks the frame tick and the window's refresh event; both lead to
 * RefreshQuests, which draws a new set, archives the old one and updates an open window. Quest
 * state lives in the record fetched from the data container, while the service keeps only its
 * dependencies and subscription tokens.
 */
#include "QuorvelCommon/Quest/Services/DailyQuestService.h"

#include "QuorvelCommon/Quest/Data/DailyQuestData.h"
#include "QuorvelCommon/Quest/Quests/Ui/DailyQuestWindow.h"

#include <limits>
#include <stdexcept>

namespace QuorvelCommon::Quest::Services
{

DailyQuestService::DailyQuestService(Providers::DailyTaskDataProvider& tasks,
                                     Config::DailyQuestsConfig& config,
                                     std::shared_ptr<Utils::FrameEventsBroadcaster> frameEvents,
                                     Ui::DailyQuest::DailyQuestWindow* window,
                                     SaveSystem::DataContainer& data, QuestClock& clock)
    : tasks_(tasks), config_(config), frameEvents_(std::move(frameEvents)), window_(window), data_(data),
      clock_(clock)
{
}

void DailyQuestService::Initialize()
{
    // A token of 0 means not subscribed, so a second Initialize adds no second listener.
    if (tick_ == 0)
        tick_ = frameEvents_->OnTick.Add([this] { OnTick(); });
    if (auto* window = window_.Get(); window != nullptr && refresh_ == 0)
        refresh_ = window->RefreshQuests.Add([this] { RefreshQuests(); });
}

void DailyQuestService::Dispose()
{
    if (tick_ != 0)
        frameEvents_->OnTick.Remove(tick_);
    // Resetting the token lets a later Initialize subscribe again and keeps a repeated Dispose
    // from removing twice.
    tick_ = 0;
    if (auto* window = window_.Get(); window != nullptr && refresh_ != 0)
        window->RefreshQuests.Remove(refresh_);
    refresh_ = 0;
}

void DailyQuestService::ShowWindow()
{
    auto* window = window_.Get();
    if (window == nullptr)
        throw std::logic_error("DailyQuestService: no DailyQuestWindow in the scene");
    window->ShowWithData(CollectDataFromWindow());
}

Data::DailyQuestData& DailyQuestService::Record() const
{
    return data_.GetData<Data::DailyQuestData>();
}

void DailyQuestService::OnTick()
{
    // With a positive interval, a refresh that is several periods late still draws once, because
    // the next time is counted from now and not from the old RefreshTime.
    if (clock_.Now() >= Record().RefreshTime)
        RefreshQuests();
}

void DailyQuestService::RefreshQuests()
{
    Data::DailyQuestData& record = Record();
    const std::int32_t now = clock_.Now();
    // Added in 64 bits so the sum cannot wrap: 2147483000 + 86400 exceeds the 32-bit maximum and
    // is stored as 2147483647.
    const std::int64_t due = static_cast<std::int64_t>(now) + config_.RefreshInterval;
    const std::int32_t refreshTime = due > std::numeric_limits<std::int32_t>::max()
                                         ? std::numeric_limits<std::int32_t>::max()
                                         : static_cast<std::int32_t>(due);
    Data::DailyQuestData::Quests drawn;
    try
    {
        // The draw goes into a local first, so a throw leaves the active quests in place.
        drawn = tasks_.GetTasks(&record.ActiveQuests);
    }
    catch (...)
    {
        // Keep the period as it is; trying again every frame would only repeat the error.
        record.RefreshTime = refreshTime;
        throw;
    }
    record.GettingExtraReward = false;
    record.RefreshTime = refreshTime;
    // The old set must move to the archive before ActiveQuests is overwritten.
    record.ArchiveQuests = std::move(record.ActiveQuests);
    record.ActiveQuests = std::move(drawn);
    if (auto* window = window_.Get(); window != nullptr && window->IsOpened())
        window->UpdateWindowData(CollectDataFromWindow());
}

Data::DailyQuestWindowData DailyQuestService::CollectDataFromWindow() const
{
    const Data::DailyQuestData& record = Record();
    Data::DailyQuestWindowData windowData;
    for (const auto& [id, quest] : record.ActiveQuests)
    {
        const Config::TaskData& task = config_.GetTaskById(id);
        // Daily quests use stage 0 alone for both target and reward.
        const std::int32_t target = task.TargetOfStage(0);
        windowData.QuestItems.push_back({task.MetaData.Name, task.MetaData.FormatDescription(target),
                                         task.RewardOfStage(0), quest.Progress, target, quest.GettingReward,
                                         task.Id});
        // Counts reached targets whether or not their reward was taken: 5 of 5 counts, 4 of 5 does
        // not.
        if (quest.Progress >= target)
            ++windowData.CompletedQuests;
    }
    windowData.RefreshTime = record.RefreshTime;
    // The step is an index into ExtraReward: with three rewards, 0 to 2 are valid and 3 throws.
    if (record.ExtraRewardStep < 0 ||
        static_cast<std::size_t>(record.ExtraRewardStep) >= config_.ExtraReward.size())
        throw std::out_of_range("DailyQuestsConfig has no extra reward " +
                                std::to_string(record.ExtraRewardStep));
    windowData.ExtraReward = config_.ExtraReward[static_cast<std::size_t>(record.ExtraRewardStep)];
    windowData.GettingExtraReward = record.GettingExtraReward;
    return windowData;
}

} // namespace QuorvelCommon::Quest::Services
