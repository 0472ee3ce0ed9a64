/*
 * Queues banners and plays them one at a time. ShowNotification filters repeats, adds to the queue
 * and starts the player if it is idle; PlayNotification then drains the queue, including entries
 * added while a banner is showing.
 */
#include "QuorvelCommon/Quest/Commads/ShowNotificationCommand.h"

#include "Engine/Async/TaskCanceled.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace QuorvelCommon::Quest::Commads
{

using Ui::Common::NotificationType;

void ShowNotificationCommand::ShowNotification(NotificationType type,
                                               std::shared_ptr<const Config::TaskData> cfg,
                                               std::int32_t stage)
{
    // Separate lists, so an achievement and a daily quest with the same id do not block each
    // other.
    auto& shown =
        type == NotificationType::Achievement ? _showAchievementNotifications : _showDailyNotifications;
    if (std::find(shown.begin(), shown.end(), cfg->Id) != shown.end())
        return;
    // The id is recorded before cfg is moved into the queue, and stays recorded even if the banner
    // later fails.
    shown.push_back(cfg->Id);
    _notificationQueue.push_back({std::move(cfg), type, stage});
    if (!_isPlayable)
        PlayNotification().Forget();
}

Engine::Async::Task<void> ShowNotificationCommand::PlayNotification()
{
    // Set before the first wait, so calls made while a banner shows only add to the queue and no
    // second loop starts.
    _isPlayable = true;
    while (!_notificationQueue.empty())
    {
        // Moved into a local that lives across the wait, because the queue may change while the
        // banner shows.
        const NotificationData entry = std::move(_notificationQueue.front());
        _notificationQueue.pop_front();
        try
        {
            co_await _questNotificationView.Show(entry.Type, *entry.Data, entry.Stage);
        }
        catch (const Engine::Async::TaskCanceled&)
        {
            // The banner went away with its scene; nothing is left to play on.
            _isPlayable = false;
            // Entries still queued stay there; the next accepted notification starts the loop
            // again and plays them first.
            throw;
        }
        catch (const std::exception& error)
        {
            // One broken banner must not silence every later one.
            Engine::Log::Error("Quest banner for task " + std::to_string(entry.Data->Id) +
                               " failed: " + error.what());
        }
    }
    _isPlayable = false;
}

} // namespace QuorvelCommon::Quest::Commads
