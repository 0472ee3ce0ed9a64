#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/Ctor.h"
#include "QuorvelCommon/Quest/Data/DailyQuestWindowData.h"
#include "QuorvelCommon/Quest/Providers/DailyTaskDataProvider.h"
#include "QuorvelCommon/Quest/Quests/Config/DailyQuestsConfig.h"
#include "QuorvelCommon/Quest/Services/IService.h"
#include "QuorvelCommon/Quest/Services/QuestClock.h"
#include "QuorvelCommon/SaveSystem/DataContainer.h"
#include "QuorvelCommon/Utils/FrameEventsBroadcaster.h"

#include <memory>

namespace QuorvelCommon::Quest::Ui::DailyQuest
{
class DailyQuestWindow;
}

namespace QuorvelCommon::Quest::Services
{

// Draws the daily quests anew once the saved refresh time is reached (checked every frame while
// initialized), and builds what the daily quest window shows. The window is optional: without one
// the quests still refresh and count.
class DailyQuestService : public IDailyQuestService
{
public:
    using Dependencies =
        Engine::Di::Ctor<Providers::DailyTaskDataProvider&, Config::DailyQuestsConfig&,
                         std::shared_ptr<Utils::FrameEventsBroadcaster>, Ui::DailyQuest::DailyQuestWindow*,
                         SaveSystem::DataContainer&, QuestClock&>;
    DailyQuestService(Providers::DailyTaskDataProvider& tasks, Config::DailyQuestsConfig& config,
                      std::shared_ptr<Utils::FrameEventsBroadcaster> frameEvents,
                      Ui::DailyQuest::DailyQuestWindow* window, SaveSystem::DataContainer& data,
                      QuestClock& clock);

    void Initialize() override;
    void Dispose() override;
    void ShowWindow() override;

    // A new set now. When the draw fails the period's quests, their progress and the extra reward
    // stay as they are and the next attempt is due an interval later; the error propagates.
    void RefreshQuests();
    Data::DailyQuestWindowData CollectDataFromWindow() const;

private:
    void OnTick();
    Data::DailyQuestData& Record() const;

    Providers::DailyTaskDataProvider& tasks_;
    Config::DailyQuestsConfig& config_;
    std::shared_ptr<Utils::FrameEventsBroadcaster> frameEvents_;
    Engine::Ref<Ui::DailyQuest::DailyQuestWindow> window_;
    SaveSystem::DataContainer& data_;
    QuestClock& clock_;
    Engine::Event<>::Token tick_ = 0;
    Engine::Event<>::Token refresh_ = 0;
};

} // namespace QuorvelCommon::Quest::Services
