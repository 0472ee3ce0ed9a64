#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Di/CallConstruct.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "QuorvelCommon/Quest/Commads/IClaimExtraRewardCommand.h"
#include "QuorvelCommon/Quest/Data/DailyQuestWindowData.h"
#include "QuorvelCommon/Quest/Quests/Ui/DailyQuestItem.h"
#include "QuorvelCommon/Quest/Quests/Ui/ExtraRewardContainer.h"
#include "QuorvelCommon/Quest/Services/QuestClock.h"
#include "QuorvelCommon/Quest/Ui/BaseWindow.h"
#include "QuorvelCommon/Utils/FrameEventsBroadcaster.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QuorvelCommon::Quest::Ui::DailyQuest
{

// The active daily quests in a scrolling list, the countdown to the next draw and the extra reward.
class DailyQuestWindow : public Engine::Di::Injected<DailyQuestWindow, BaseWindow>
{
public:
    Engine::Ref<Engine::UI::ScrollRect> _tasksRect;
    Engine::Ref<Engine::UI::Button> _backButton;
    Engine::Ref<Engine::UI::Button> _missionsResetButton;
    Engine::Ref<Engine::UI::Text> _timerLabel;
    Engine::Ref<ExtraRewardContainer> _extraRewardContainer;
    Engine::Ref<Engine::Transform> _currentMoneyIcon;

    // Asks the daily quest service for a new draw. No control of the window raises it: the
    // missions-reset button is left without an action.
    Engine::Event<> RefreshQuests;

    void Construct(std::shared_ptr<Utils::FrameEventsBroadcaster> frameEventsBroadcaster,
                   DailyQuestItemMemoryPool& dailyQuestItemMemoryPool,
                   Commads::IClaimExtraRewardCommand& claimExtraRewardCommand, Services::QuestClock& clock);

    void Awake() override;
    void OnDestroy() override;

    // Draws the rows (replacing any already shown) and opens the window.
    void ShowWithData(const Data::DailyQuestWindowData& windowData);
    // Replaces the rows of the open window.
    void UpdateWindowData(const Data::DailyQuestWindowData& windowData);
    bool IsOpened() const { return _isOpened; }

    const std::vector<Engine::Ref<DailyQuestItem>>& Items() const { return _listItems; }

private:
    void Draw(const Data::DailyQuestWindowData& windowData);
    void ReturnItems();
    void OnTick();
    void OnClose();
    static Engine::Async::Task<void> Close(Engine::Ref<DailyQuestWindow> window);
    void OnClaimExtraReward(const Config::RewardData& rewardData);

    std::shared_ptr<Utils::FrameEventsBroadcaster> _frameEventsBroadcaster;
    DailyQuestItemMemoryPool* _dailyQuestItemMemoryPool = nullptr;
    Commads::IClaimExtraRewardCommand* _claimExtraRewardCommand = nullptr;
    Services::QuestClock* clock_ = nullptr;
    std::int32_t _refreshTime = 0;
    std::vector<Engine::Ref<DailyQuestItem>> _listItems;
    bool _isOpened = false;
    Engine::Event<>::Token tick_ = 0;
    Engine::Event<>::Token backToken_ = 0;
    Engine::Event<const Config::RewardData&>::Token claimToken_ = 0;
};

} // namespace QuorvelCommon::Quest::Ui::DailyQuest
