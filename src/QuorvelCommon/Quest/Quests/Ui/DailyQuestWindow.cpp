/*
 * Runs the daily quest window: pooled rows, a countdown refreshed by the frame broadcaster, and
 * the extra reward. ShowWithData and UpdateWindowData both return the old rows to the pool before
 * Draw spawns new ones and makes sure the tick is subscribed. Closing hides the window first and
 * only then drops the tick and the rows, unless the window was opened again meanwhile. The flag
 * _isOpened carries that decision across the wait.
 */
#include "QuorvelCommon/Quest/Quests/Ui/DailyQuestWindow.h"

#include "QuorvelCommon/Common/Extensions/DateTimeExtensions.h"
#include "QuorvelCommon/Common/Extensions/SceneObjectExtensions.h"

namespace QuorvelCommon::Quest::Ui::DailyQuest
{

void DailyQuestWindow::Construct(std::shared_ptr<Utils::FrameEventsBroadcaster> frameEventsBroadcaster,
                                 DailyQuestItemMemoryPool& dailyQuestItemMemoryPool,
                                 Commads::IClaimExtraRewardCommand& claimExtraRewardCommand,
                                 Services::QuestClock& clock)
{
    _frameEventsBroadcaster = std::move(frameEventsBroadcaster);
    _dailyQuestItemMemoryPool = &dailyQuestItemMemoryPool;
    _claimExtraRewardCommand = &claimExtraRewardCommand;
    clock_ = &clock;
}

void DailyQuestWindow::Awake()
{
    if (Engine::UI::Button* back = _backButton.Get())
        backToken_ = back->OnClick.Add([this] { OnClose(); });
    if (ExtraRewardContainer* extra = _extraRewardContainer.Get())
        claimToken_ = extra->ClaimExtraReward.Add(this, &DailyQuestWindow::OnClaimExtraReward);
}

void DailyQuestWindow::OnDestroy()
{
    if (Engine::UI::Button* back = _backButton.Get())
        back->OnClick.Remove(backToken_);
    if (ExtraRewardContainer* extra = _extraRewardContainer.Get())
        extra->ClaimExtraReward.Remove(claimToken_);
    // The broadcaster is shared and can outlive the window, while the tick handler captures this;
    // left subscribed, it would call into a destroyed object.
    if (tick_ != 0 && _frameEventsBroadcaster != nullptr)
        _frameEventsBroadcaster->OnTick.Remove(tick_);
    tick_ = 0;
}

void DailyQuestWindow::ShowWithData(const Data::DailyQuestWindowData& windowData)
{
    // Shown again while open: the old rows go back first, so none is drawn twice.
    ReturnItems();
    Draw(windowData);
    // Set even if a close is still waiting for its hide to finish; that close then sees the flag
    // and leaves the new rows alone.
    _isOpened = true;
    Show();
}

void DailyQuestWindow::UpdateWindowData(const Data::DailyQuestWindowData& windowData)
{
    ReturnItems();
    Draw(windowData);
}

void DailyQuestWindow::ReturnItems()
{
    // A row destroyed in the meantime yields null and is skipped, as there is nothing left to
    // despawn.
    for (const auto& item : _listItems)
        if (DailyQuestItem* alive = item.Get())
            _dailyQuestItemMemoryPool->Despawn(alive);
    _listItems.clear();
}

void DailyQuestWindow::Draw(const Data::DailyQuestWindowData& windowData)
{
    // Both callers have already run ReturnItems; clearing alone would not give the rows back to
    // the pool.
    _listItems.clear();
    _refreshTime = windowData.RefreshTime;
    // Zero means not subscribed. Without this test each redraw would add another handler, and only
    // the last token would be kept for removal.
    if (tick_ == 0)
        tick_ = _frameEventsBroadcaster->OnTick.Add([this] { OnTick(); });
    // Fills the timer at once instead of leaving the old text until the next tick.
    OnTick();
    if (ExtraRewardContainer* extra = _extraRewardContainer.Get())
        extra->DrawContainer(windowData.ExtraReward, windowData.CompletedQuests,
                             static_cast<std::int32_t>(windowData.QuestItems.size()),
                             windowData.GettingExtraReward);
    Engine::UI::ScrollRect* list = _tasksRect.Get();
    Engine::Transform* content = list != nullptr ? list->Content() : nullptr;
    for (const auto& itemData : windowData.QuestItems)
    {
        // Spawning already draws the row through the pool's Reinitialize; what remains is to place
        // it in the list.
        DailyQuestItem* item = _dailyQuestItemMemoryPool->Spawn(itemData);
        QuorvelCommon::Common::Extensions::SetParentWithResetPosition(item->GetTransform(), content);
        _listItems.emplace_back(item);
    }
}

void DailyQuestWindow::OnTick()
{
    // The time left is the refresh time minus the clock: 1000 against 940 leaves 60 seconds.
    // Widening first keeps the subtraction in 64 bits.
    if (Engine::UI::Text* timer = _timerLabel.Get())
        timer->SetText(QuorvelCommon::Common::Extensions::ToHhMmSs(static_cast<std::int64_t>(_refreshTime) -
                                                                   clock_->Now()));
}

void DailyQuestWindow::OnClose()
{
    Close(this).Forget();
}

// Static and given a Ref rather than this, because the window may be destroyed while the coroutine
// is suspended.
Engine::Async::Task<void> DailyQuestWindow::Close(Engine::Ref<DailyQuestWindow> window)
{
    // Cleared before the wait, so a true value afterwards can only come from a new ShowWithData.
    window.Get()->_isOpened = false;
    co_await window.Get()->HideAwaitable();
    // Fetched again after the wait, since a pointer taken before it could be stale.
    DailyQuestWindow* closed = window.Get();
    if (closed == nullptr || closed->_isOpened) // gone, or shown again while it was closing
        co_return;
    if (closed->tick_ != 0)
        closed->_frameEventsBroadcaster->OnTick.Remove(closed->tick_);
    // Back to zero so that the next Draw subscribes again.
    closed->tick_ = 0;
    closed->ReturnItems();
}

void DailyQuestWindow::OnClaimExtraReward(const Config::RewardData& rewardData)
{
    Engine::Transform* icon = _currentMoneyIcon.Get();
    _claimExtraRewardCommand->Execute(rewardData, icon, icon);
}

} // namespace QuorvelCommon::Quest::Ui::DailyQuest
