/*
 * Fills a scrolling list with pooled achievement rows and takes them back when the window has
 * closed. ShowWithData spawns one row per config, notes which can be claimed, opens the window and
 * scrolls to the first of those. The back button starts Close, which waits for the hide animation
 * before returning the rows. The opened_ flag links the two, so a window shown again during that
 * wait keeps its new rows.
 */
#include "QuorvelCommon/Quest/Ui/AchievementsUi/AchievementsWindow.h"

#include "QuorvelCommon/Common/Extensions/SceneObjectExtensions.h"

namespace QuorvelCommon::Quest::Ui::AchievementsUi
{

void AchievementsWindow::Construct(AchievementItemMemoryPool& itemMemoryPool,
                                   Providers::AchievementDataProvider& achievementDataProvider)
{
    _itemMemoryPool = &itemMemoryPool;
    _achievementDataProvider = &achievementDataProvider;
}

void AchievementsWindow::Awake()
{
    if (Engine::UI::Button* back = _backButton.Get())
        backToken_ = back->OnClick.Add([this] { Close(this).Forget(); });
}

void AchievementsWindow::OnDestroy()
{
    if (Engine::UI::Button* back = _backButton.Get())
        back->OnClick.Remove(backToken_);
}

void AchievementsWindow::ShowWithData(const std::vector<std::shared_ptr<const Config::TaskData>>& configs)
{
    // Shown again while open: the old rows go back first, so none is drawn twice.
    ReturnItems();
    _readyToGetRewardItems.clear();
    Engine::UI::ScrollRect* list = _achievementsRect.Get();
    Engine::Transform* content = list != nullptr ? list->Content() : nullptr;
    for (std::size_t i = 0; i < configs.size(); ++i)
    {
        const auto& cfg = configs[i];
        const Data::AchievementData* saved = _achievementDataProvider->TryGetAchievement(cfg->Id);
        const Data::AchievementData entry = saved != nullptr ? *saved : Data::AchievementData{};
        AchievementItem* item = _itemMemoryPool->Spawn(entry, cfg);
        QuorvelCommon::Common::Extensions::SetParentWithResetPosition(item->GetTransform(), content);
        // One row is added per config in the same order, so an index into configs also finds its
        // row here.
        _listItems.emplace_back(item);
        const auto stages = static_cast<std::int32_t>(cfg->ConditionData.size());
        // The stage test comes first, so a completed achievement is not counted as ready and its
        // target is not looked up.
        if (entry.Stage <= stages - 1 && entry.Value >= cfg->TargetOfStage(entry.Stage))
            _readyToGetRewardItems.push_back(static_cast<std::int32_t>(i));
    }
    opened_ = true;
    Show();
    if (list == nullptr || list->Content() == nullptr)
        return;
    // With nothing to claim, the content goes back to its origin instead of keeping an earlier
    // scroll position.
    if (_readyToGetRewardItems.empty())
    {
        list->SetContentPosition({0, 0});
        return;
    }
    AchievementItem* first = _listItems[static_cast<std::size_t>(_readyToGetRewardItems.front())].Get();
    if (Engine::RectTransform* rect = first != nullptr ? first->GetSceneObject().GetRectTransform() : nullptr)
        list->SetContentPosition(QuorvelCommon::Common::Extensions::FitIntoView(*list, *rect));
    // The row just scrolled to is dropped: if rows 2 and 4 are ready, the list scrolls to 2 and
    // only 4 remains.
    _readyToGetRewardItems.erase(_readyToGetRewardItems.begin());
}

void AchievementsWindow::ReturnItems()
{
    // A row destroyed in the meantime gives null and is skipped, so only living rows go back to
    // the pool.
    for (const auto& item : _listItems)
        if (AchievementItem* alive = item.Get())
            _itemMemoryPool->Despawn(alive);
    _listItems.clear();
}

Engine::Async::Task<void> AchievementsWindow::Close(Engine::Ref<AchievementsWindow> window)
{
    // Cleared before the wait, so that a true value afterwards can only come from a new
    // ShowWithData.
    window.Get()->opened_ = false;
    co_await window.Get()->HideAwaitable();
    // The handle is read again because the window may have been destroyed during the animation.
    if (AchievementsWindow* closed = window.Get(); closed != nullptr && !closed->opened_)
        closed->ReturnItems();
}

} // namespace QuorvelCommon::Quest::Ui::AchievementsUi
