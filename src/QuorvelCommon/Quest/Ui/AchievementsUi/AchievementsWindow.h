#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/CallConstruct.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "QuorvelCommon/Quest/Providers/AchievementDataProvider.h"
#include "QuorvelCommon/Quest/Ui/AchievementsUi/AchievementItem.h"
#include "QuorvelCommon/Quest/Ui/BaseWindow.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QuorvelCommon::Quest::Ui::AchievementsUi
{

// Every achievement in a scrolling list, opened scrolled to the first one ready to be claimed.
class AchievementsWindow : public Engine::Di::Injected<AchievementsWindow, BaseWindow>
{
public:
    Engine::Ref<Engine::UI::ScrollRect> _achievementsRect;
    Engine::Ref<Engine::UI::Button> _backButton;

    void Construct(AchievementItemMemoryPool& itemMemoryPool,
                   Providers::AchievementDataProvider& achievementDataProvider);

    void Awake() override;
    void OnDestroy() override;
    // Draws a row per achievement (replacing any already shown) and opens the window.
    void ShowWithData(const std::vector<std::shared_ptr<const Config::TaskData>>& configs);

    const std::vector<Engine::Ref<AchievementItem>>& Items() const { return _listItems; }

private:
    void ReturnItems();
    static Engine::Async::Task<void> Close(Engine::Ref<AchievementsWindow> window);

    AchievementItemMemoryPool* _itemMemoryPool = nullptr;
    std::vector<Engine::Ref<AchievementItem>> _listItems;
    std::vector<std::int32_t> _readyToGetRewardItems;
    Providers::AchievementDataProvider* _achievementDataProvider = nullptr;
    Engine::Event<>::Token backToken_ = 0;
    bool opened_ = false;
};

} // namespace QuorvelCommon::Quest::Ui::AchievementsUi
